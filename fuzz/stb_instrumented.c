// The stb decoders that read outside bytes (PNG images, TrueType fonts, Ogg
// Vorbis music), compiled into sanitizer and fuzz builds so their reads are
// checked too.
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
#include <stb_vorbis.h>
