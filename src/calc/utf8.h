#pragma once
// The decimal separator as the UTF-8 bytes it is matched against and written as.

namespace calc::detail {

struct Utf8Char {
    char bytes[4];
    unsigned size;
};

Utf8Char EncodeUtf8(char32_t c);

}  // namespace calc::detail
