// The check that keeps the share provider and the gallery copy to the game's own screenshots,
// run on the real host class: only "Image_Save_N.png" directly in the files folder passes, by
// path (from the game) or by name (from a content address), symbolic links resolved.
#include <gtest/gtest.h>

#include <jni.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "AndroidJvmTest.h"
#include "AppClassLoader.h"
#include "EmbeddedJvm.h"
#include "NamedCase.h"

namespace {

// Runs a table of paths and names through the Java class GamePictures and compares the file it
// returns with an expected path or "<null>". SetUp makes a fresh temporary folder to act as the
// files folder, with a private file and a link to it under a picture's name. PictureTest passes a
// case's method name and text to check(), which fills in the folder marks, calls the static Java
// method and turns the result into a string. The pictures of the passing cases are not created, so
// those cases show that a picture need not exist to pass.
struct PictureCase {
    std::string name;
    // "atPath" (a path from the game) or "named" (a name from a content address).
    const char* check;
    // "{F}" stands for the files folder, "{N}" for its name.
    std::string given;
    bool passes;
};

// GoogleTest finds this overload by the argument's type and prints the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const PictureCase& c, std::ostream* out)
{
    *out << c.name;
}

class GamePicturesTest : public test::AndroidJvmTest {
protected:
    void SetUp() override
    {
        test::AndroidJvmTest::SetUp();
        // A skip or a failed assertion in the base SetUp returns from that function alone. Without
        // this test the code below would go on with a null env_.
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        std::string pattern = (std::filesystem::temp_directory_path() / "gb-pictures-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so pattern must be writable and afterwards
        // holds the real name.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        // The temporary folder may itself be reached through a link. The canonical form lets the
        // paths compare equal as text once the Java side has resolved links.
        folder_ = std::filesystem::canonical(pattern);
        // A picture's name on a link to another file of the app.
        std::filesystem::create_directory(folder_ / "private");
        std::ofstream(folder_ / "private" / "secret.db") << "not for sharing";
        std::filesystem::create_symlink(folder_ / "private" / "secret.db", folder_ / "Image_Save_7.png");
        pictures_ = test::appClass(env_, "org/glimmerbox/GamePictures");
        ASSERT_NE(pictures_, nullptr);
    }
    void TearDown() override
    {
        // TearDown also runs after a skipped or failed SetUp, when the folder or the class may not
        // have been set.
        if (!folder_.empty()) {
            std::filesystem::remove_all(folder_);
        }
        if (pictures_ != nullptr) {
            env_->DeleteLocalRef(pictures_);
        }
    }

    std::string filled(std::string text) const
    {
        for (auto [mark, value] : {std::pair<std::string, std::string>{"{F}", folder_.string()},
                                   {"{N}", folder_.filename().string()}}) {
            // Replaces until no mark is left, so the value must not contain its own mark. With the
            // folder /tmp/gb-pictures-abc, "{F}/../{N}/a.png" becomes
            // "/tmp/gb-pictures-abc/../gb-pictures-abc/a.png".
            for (std::size_t at; (at = text.find(mark)) != std::string::npos;) {
                text.replace(at, mark.size(), value);
            }
        }
        return text;
    }

    // GamePictures.atPath or .named on the folder: the picture's path, or "<null>".
    std::string check(const char* method, const std::string& given)
    {
        jclass fileClass = env_->FindClass("java/io/File");
        jstring folderPath = env_->NewStringUTF(folder_.c_str());
        jobject folder = env_->NewObject(fileClass, env_->GetMethodID(fileClass, "<init>", "(Ljava/lang/String;)V"), folderPath);
        jstring argument = env_->NewStringUTF(filled(given).c_str());
        jmethodID checkMethod = env_->GetStaticMethodID(pictures_, method, "(Ljava/io/File;Ljava/lang/String;)Ljava/io/File;");
        jobject picture = checkMethod == nullptr ? nullptr : env_->CallStaticObjectMethod(pictures_, checkMethod, folder, argument);
        // A missing method or a Java exception fails the test here, and threw() clears it so that
        // the JNI calls below are allowed. The result then stays "<null>".
        EXPECT_FALSE(test::threw(env_)) << method;
        std::string path = "<null>";
        if (picture != nullptr) {
            auto text = static_cast<jstring>(
                env_->CallObjectMethod(picture, env_->GetMethodID(fileClass, "getPath", "()Ljava/lang/String;")));
            EXPECT_FALSE(test::threw(env_)) << "getPath";
            path = test::javaString(env_, text);
            env_->DeleteLocalRef(text);
        }
        for (jobject local : {static_cast<jobject>(fileClass), static_cast<jobject>(folderPath), folder,
                              static_cast<jobject>(argument), picture}) {
            env_->DeleteLocalRef(local);
        }
        return path;
    }

    // What a passing check returns: the picture's own path in the folder.
    std::string pictureFor(const std::string& given) const
    {
        // Only the last part of the given path is kept, so "{F}/../{N}/Image_Save_1.png" must come
        // back as Image_Save_1.png directly under the folder, without the detour.
        return (folder_ / std::filesystem::path(filled(given)).filename()).string();
    }

    std::filesystem::path folder_;
    jclass pictures_ = nullptr;
};

// The base fixture is already a testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second testing::Test.
class PictureTest : public GamePicturesTest, public testing::WithParamInterface<PictureCase> {};

TEST_P(PictureTest, OnlyTheGamesPicturesInTheFolderPass)
{
    std::string found = check(GetParam().check, GetParam().given);
    EXPECT_EQ(found, GetParam().passes ? pictureFor(GetParam().given) : "<null>");
}

// The cases come in near pairs around each limit: five digits pass and six fail, and a detour
// through the parent passes when it returns to the folder but not when it ends beside it.
// Image_Save_7.png has a proper name and fails only because SetUp made it a link into the private
// folder.
INSTANTIATE_TEST_SUITE_P(
    Pictures, PictureTest,
    testing::Values(PictureCase{"APicture", "atPath", "{F}/Image_Save_42.png", true},
                    PictureCase{"TheHighestNumber", "atPath", "{F}/Image_Save_10000.png", true},
                    PictureCase{"ByWayOfTheParent", "atPath", "{F}/../{N}/Image_Save_1.png", true},
                    PictureCase{"InASubfolder", "atPath", "{F}/sub/Image_Save_1.png", false},
                    PictureCase{"BesideTheFolder", "atPath", "{F}/../Image_Save_1.png", false},
                    PictureCase{"TheStore", "atPath", "{F}/store.sqlite", false},
                    PictureCase{"ANameThatOnlyStartsRight", "atPath", "{F}/Image_Save_1.png.sqlite", false},
                    PictureCase{"NoNumber", "atPath", "{F}/Image_Save_.png", false},
                    PictureCase{"SixDigits", "atPath", "{F}/Image_Save_123456.png", false},
                    PictureCase{"LowerCase", "atPath", "{F}/image_save_1.png", false},
                    PictureCase{"ALinkOutOfTheFolder", "atPath", "{F}/Image_Save_7.png", false},
                    PictureCase{"NoPath", "atPath", "", false},
                    PictureCase{"AName", "named", "Image_Save_42.png", true},
                    PictureCase{"ANameUpAFolder", "named", "../Image_Save_42.png", false},
                    PictureCase{"ANameDownAFolder", "named", "sub/Image_Save_42.png", false},
                    PictureCase{"APathForAName", "named", "{F}/Image_Save_42.png", false},
                    PictureCase{"TheStoresName", "named", "store.sqlite", false},
                    PictureCase{"ANameOnALink", "named", "Image_Save_7.png", false}),
    NamedCase());

} // namespace
