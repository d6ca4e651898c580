// The device language: which locale variable decides and how its value becomes a code.
#include <gtest/gtest.h>

#include <map>

#include "NamedCase.h"
#include "engine/platform/DeviceLanguage.h"

namespace {

// Runs the language choice against made-up environments instead of the process's real one. Each
// case's map is wrapped in a lookup function, which is passed to the code under test, and the
// resulting two-letter code is compared.
struct LanguageCase {
    std::string name;
    std::map<std::string, std::string> environment;
    std::string expected;
};

class DeviceLanguageTest : public testing::TestWithParam<LanguageCase> {};

TEST_P(DeviceLanguageTest, GivesTheCode)
{
    const auto& environment = GetParam().environment;
    // Answers as getenv does, with null for an unset variable. An empty value is still returned as
    // a string, so skipping it is left to the code under test.
    auto lookup = [&environment](const char* name) -> const char* {
        auto found = environment.find(name);
        return found == environment.end() ? nullptr : found->second.c_str();
    };
    EXPECT_EQ(engine::deviceLanguageCode(lookup), GetParam().expected);
}

// The order is LC_ALL, LC_MESSAGES, LANG, then LANGUAGE. In PlainC, "C" is a real answer: it gives
// "en" and LANG's "de" is not consulted.
INSTANTIATE_TEST_SUITE_P(
    Environments, DeviceLanguageTest,
    testing::Values(
        LanguageCase{"NothingSet", {}, "en"},
        LanguageCase{"LangOnly", {{"LANG", "de_DE.UTF-8"}}, "de"},
        LanguageCase{"LcAllWins", {{"LC_ALL", "fr_FR"}, {"LC_MESSAGES", "es_ES"}, {"LANG", "it_IT"}}, "fr"},
        LanguageCase{"MessagesBeforeLang", {{"LC_MESSAGES", "es_ES"}, {"LANG", "it_IT"}}, "es"},
        LanguageCase{"EmptyIsSkipped", {{"LC_ALL", ""}, {"LANG", "pt_BR.UTF-8"}}, "pt"},
        LanguageCase{"LanguageListLast", {{"LANGUAGE", "ru:en"}}, "ru"},
        LanguageCase{"UpperCase", {{"LANG", "JA_JP"}}, "ja"},
        LanguageCase{"PlainC", {{"LC_ALL", "C"}, {"LANG", "de_DE"}}, "en"},
        LanguageCase{"CUtf8", {{"LANG", "C.UTF-8"}}, "en"},
        LanguageCase{"Posix", {{"LC_MESSAGES", "POSIX"}}, "en"},
        LanguageCase{"NotLetters", {{"LANG", "1x"}}, "en"},
        LanguageCase{"OneLetter", {{"LANG", "z"}}, "en"}),
    NamedCase());

} // namespace
