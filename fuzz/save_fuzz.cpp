// Feeds any bytes to the save loader. A text that loads must write out as a save
// that loads back to the same record with nothing left to mend.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "state/SaveFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    auto parsed = parseSaveText({reinterpret_cast<const char*>(bytes), size});
    if (!parsed) return 0;
    auto again = parseSaveText(toSaveText(parsed->data));
    if (!again || !again->mended.empty() || !(again->data == parsed->data)) std::abort();
    return 0;
}
