// The stb Vorbis decoder, compiled into sanitizer and fuzz builds so its
// reads are checked too.
#include <stb_vorbis.h>
