// One fuzz target: the check named by GB_FUZZ_CHECK on arbitrary bytes; a broken promise stops
// the run and libFuzzer keeps the input.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "InputChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string fault = GB_FUZZ_CHECK(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!fault.empty()) {
        std::fprintf(stderr, "fuzz: %s\n", fault.c_str());
        __builtin_trap();
    }
    return 0;
}
