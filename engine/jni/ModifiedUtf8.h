// ModifiedUtf8: turns standard UTF-8 into the "modified UTF-8" that JNI's NewStringUTF expects.
//
// Characters beyond U+FFFF become a surrogate pair of two 3-byte sequences, a zero byte becomes
// C0 80, and bytes that are not valid UTF-8 become U+FFFD, so the Java string holds exactly the
// characters of the input. Pure function; any thread.
#pragma once

#include <string>

namespace engine {

std::string toModifiedUtf8(const std::string& utf8);

} // namespace engine
