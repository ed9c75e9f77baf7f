// The stb PNG decoder, compiled into sanitizer and fuzz builds so its reads
// are checked too (one decoder a file, so the three build side by side).
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
