/*
 * Turns a rendered stereo track into Ogg Vorbis bytes in memory, decodes such bytes again to
 * measure them, and puts them on disk. Encoding runs samples through the Vorbis analysis into
 * packets and from there into Ogg pages, which WritePage gathers in one string. The decoder reads
 * that same string through a small cursor, so the peak can be checked before a file exists.
 * Failures come back as values: an empty string, -1 or false.
 */
#include "ogg_writer.h"

#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace music {

namespace {

void WritePage(std::string& out, const ogg_page& page) {
  out.append(reinterpret_cast<const char*>(page.header), static_cast<size_t>(page.header_len));
  out.append(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
}

// Reading an encoded file back from memory.
struct MemoryFile {
  const std::string* bytes;
  size_t at = 0;
};

// Has the shape of fread, as vorbisfile expects: it returns whole items, and 0 at the end of the
// string stands for end of file. The min keeps the cursor from passing the end, so the subtraction
// cannot wrap.
size_t ReadMemory(void* dst, size_t size, size_t count, void* src) {
  auto* m = static_cast<MemoryFile*>(src);
  const size_t n = std::min(size * count, m->bytes->size() - m->at);
  std::memcpy(dst, m->bytes->data() + m->at, n);
  m->at += n;
  return size ? n / size : 0;
}

}  // namespace

std::string EncodeOgg(const Rendered& track, float quality) {
  std::string out;
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, 2, kRate, quality) != 0) {
    std::fprintf(stderr, "velmora_music: the Vorbis encoder refuses its settings\n");
    vorbis_info_clear(&info);
    return out;
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_comment_add_tag(&comment, "TITLE", track.name.c_str());
  // A negative loop_start marks a piece without a loop and leaves both tags out; a loop from frame
  // 0 still gets them.
  if (track.loop_start >= 0) {
    vorbis_comment_add_tag(&comment, "LOOPSTART", std::to_string(track.loop_start).c_str());
    vorbis_comment_add_tag(&comment, "LOOPLENGTH", std::to_string(track.loop_length).c_str());
  }
  vorbis_dsp_state dsp;
  vorbis_block block;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  // A fixed serial number keeps the file the same on every build.
  uint32_t serial = 2166136261u;
  for (char c : track.name) serial = (serial ^ static_cast<uint8_t>(c)) * 16777619u;
  // The mask keeps the FNV-1a hash of the name within a non-negative int.
  ogg_stream_init(&stream, static_cast<int>(serial & 0x7fffffff));

  ogg_packet head, head_comment, head_code;
  vorbis_analysis_headerout(&dsp, &comment, &head, &head_comment, &head_code);
  // The three Vorbis headers go in this fixed order, and the flush below closes their last page,
  // because audio has to begin on a fresh one.
  ogg_stream_packetin(&stream, &head);
  ogg_stream_packetin(&stream, &head_comment);
  ogg_stream_packetin(&stream, &head_code);
  ogg_page page;
  while (ogg_stream_flush(&stream, &page) != 0) WritePage(out, page);

  // Has to run after each analysis_wrote: it takes out the blocks that are complete so far and
  // writes only full pages, so a remainder waits for the next call.
  auto drain = [&] {
    ogg_packet packet;
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) WritePage(out, page);
      }
    }
  };
  constexpr size_t kChunk = 4096;
  const size_t frames = track.audio.Frames();
  for (size_t at = 0; at < frames; at += kChunk) {
    const size_t n = std::min(kChunk, frames - at);
    float** buf = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
    for (size_t i = 0; i < n; ++i) {
      buf[0][i] = track.audio.l[at + i];
      buf[1][i] = track.audio.r[at + i];
    }
    vorbis_analysis_wrote(&dsp, static_cast<int>(n));
    drain();
  }
  // Zero frames tell the encoder that the input has ended; it then releases its last blocks, and
  // the drain and flush after it write them out.
  vorbis_analysis_wrote(&dsp, 0);
  drain();
  while (ogg_stream_flush(&stream, &page) != 0) WritePage(out, page);

  // Torn down in reverse order of setup, since the block refers to the dsp state and that to info.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);

  return out;
}

double DecodedPeak(const std::string& ogg) {
  MemoryFile file{&ogg};
  OggVorbis_File vf;
  // Without a seek callback the data is read as a plain stream from front to back; without a close
  // callback the string stays with the caller.
  const ov_callbacks calls = {ReadMemory, nullptr, nullptr, nullptr};
  if (ov_open_callbacks(&file, &vf, nullptr, 0, calls) != 0) return -1;
  double peak = 0;
  for (;;) {
    float** pcm = nullptr;
    int section = 0;
    const long n = ov_read_float(&vf, &pcm, 4096, &section);
    // Any decoding error, even a gap in the data, makes the whole result -1 rather than a peak of
    // the readable part.
    if (n < 0) {
      peak = -1;
      break;
    }
    if (n == 0) break;
    const int channels = ov_info(&vf, -1)->channels;
    for (int c = 0; c < channels; ++c)
      for (long i = 0; i < n; ++i) peak = std::max(peak, static_cast<double>(std::fabs(pcm[c][i])));
  }
  ov_clear(&vf);
  return peak;
}

bool WriteFile(const std::string& path, const std::string& bytes) {
  // The bytes go to a neighbouring name first, so a write that fails midway leaves an earlier file
  // at path as it was.
  const std::string tmp = path + ".tmp";
  std::ofstream out(tmp, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();  // a failed flush shows only here
  if (!out) {
    std::fprintf(stderr, "velmora_music: cannot write %s\n", tmp.c_str());
    return false;
  }
  std::error_code ec;
  std::filesystem::rename(tmp, path, ec);
  if (ec) {
    std::fprintf(stderr, "velmora_music: cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

}  // namespace music
