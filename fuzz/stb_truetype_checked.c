// The stb TrueType reader, compiled into sanitizer and fuzz builds so its
// reads are checked too.
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
