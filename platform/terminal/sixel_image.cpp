/*
 * Shrinks a picture to a pixel limit, turns it into palette indices and has libsixel encode those
 * into a string. One function works out the room from the terminal's size, another does the
 * scaling, and the encoder calls the latter before it counts colours. An encoding failure is
 * thrown only after the library's objects are released.
 */
#include "platform/terminal/sixel_image.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

#include <sixel.h>

#include "platform/frontend_text_error.h"
#include "platform/on_demand_library.h"

namespace platform {
namespace {

// libsixel, opened when the first picture is encoded.
struct Sixel {
  decltype(sixel_output_new)* output_new;
  decltype(sixel_output_unref)* output_unref;
  decltype(sixel_dither_new)* dither_new;
  decltype(sixel_dither_unref)* dither_unref;
  decltype(sixel_dither_set_palette)* dither_set_palette;
  decltype(sixel_dither_set_pixelformat)* dither_set_pixelformat;
  decltype(sixel_encode)* encode;
};

const Sixel& sixel() {
  static const Sixel functions = [] {
    const OnDemandLibrary library("libsixel.so.1");
    return Sixel{
        .output_new = ON_DEMAND_FUNCTION(library, sixel_output_new),
        .output_unref = ON_DEMAND_FUNCTION(library, sixel_output_unref),
        .dither_new = ON_DEMAND_FUNCTION(library, sixel_dither_new),
        .dither_unref = ON_DEMAND_FUNCTION(library, sixel_dither_unref),
        .dither_set_palette = ON_DEMAND_FUNCTION(library, sixel_dither_set_palette),
        .dither_set_pixelformat = ON_DEMAND_FUNCTION(library, sixel_dither_set_pixelformat),
        .encode = ON_DEMAND_FUNCTION(library, sixel_encode),
    };
  }();
  return functions;
}

// libsixel hands over its output piece by piece; out is the string given to output_new, so the
// pieces join up there in order.
int append_output(char* data, int size, void* out) {
  static_cast<std::string*>(out)->append(data, static_cast<std::size_t>(size));
  return size;
}

}  // namespace

// The room in pixels for an 80-column page. Cell sizes round down: 100 x 30 cells on 1000 x 600
// pixels are 10 x 20 each, giving 800 x 500. With exactly 25 rows the picture gets 24, which keeps
// it off the bottom row, where sixel output can make a terminal scroll.
SixelArea sixel_area(int columns, int rows, int pixel_width, int pixel_height) {
  if (columns <= 0 || rows <= 0 || pixel_width <= 0 || pixel_height <= 0) return {};
  constexpr int kPageColumns = 80, kPageRows = 25;
  const int picture_rows = rows > kPageRows ? kPageRows : kPageRows - 1;
  return {pixel_width / columns * kPageColumns, pixel_height / rows * picture_rows};
}

// A limit of 0 or less means no limit. The scale starts at 1, so a picture is never enlarged, and
// the smaller ratio serves both sides to keep the proportions: 640 x 480 within 320 x 400 becomes
// 320 x 240.
Image fit_image(const Image& image, int max_width, int max_height) {
  if ((max_width <= 0 || image.width <= max_width) &&
      (max_height <= 0 || image.height <= max_height))
    return image;
  double scale = 1.0;
  if (max_width > 0) scale = std::min(scale, static_cast<double>(max_width) / image.width);
  if (max_height > 0) scale = std::min(scale, static_cast<double>(max_height) / image.height);
  Image scaled;
  // Rounding down could leave a very flat or narrow picture with a side of 0.
  scaled.width = std::max(1, static_cast<int>(image.width * scale));
  scaled.height = std::max(1, static_cast<int>(image.height * scale));
  scaled.rgb.resize(static_cast<std::size_t>(scaled.width) *
                    static_cast<std::size_t>(scaled.height));
  // Each pixel copies one source pixel without blending, so scaling adds no colours to the palette
  // built later. The min calls keep a rounded-up quotient inside the source.
  for (int y = 0; y < scaled.height; ++y)
    for (int x = 0; x < scaled.width; ++x)
      scaled.rgb[static_cast<std::size_t>(y * scaled.width + x)] =
          image.at(std::min(image.width - 1, static_cast<int>(x / scale)),
                   std::min(image.height - 1, static_cast<int>(y / scale)));
  return scaled;
}

std::string encode_sixel(const Image& original, int max_width, int max_height) {
  Image image = fit_image(original, max_width, max_height);
  // An indexed image with a palette of exactly the picture's colours.
  std::map<std::uint32_t, int> index_of;
  std::vector<unsigned char> palette;
  std::vector<unsigned char> pixels(image.rgb.size());
  for (std::size_t i = 0; i < image.rgb.size(); ++i) {
    std::uint32_t rgb = image.rgb[i];
    // The new index is the map's size before insertion, so colours are numbered from 0 in the
    // order they are appended to the palette.
    auto [it, added] = index_of.try_emplace(rgb, static_cast<int>(index_of.size()));
    if (added) {
      // Checked after insertion: the 256th colour passes with index 255, the largest that fits a
      // byte of pixels, and the 257th throws.
      if (index_of.size() > 256) throw FrontendTextError(&FrontendTexts::graph_too_many_colours);
      palette.push_back(static_cast<unsigned char>(rgb >> 16));
      palette.push_back(static_cast<unsigned char>(rgb >> 8));
      palette.push_back(static_cast<unsigned char>(rgb));
    }
    pixels[i] = static_cast<unsigned char>(it->second);
  }
  const Sixel& lib = sixel();
  std::string out;
  // Null marks an object that was not created; if output_new fails, dither_new is not called and
  // the cleanup below skips both.
  sixel_output_t* output = nullptr;
  sixel_dither_t* dither = nullptr;
  bool ok = SIXEL_SUCCEEDED(lib.output_new(&output, append_output, &out, nullptr)) &&
            SIXEL_SUCCEEDED(lib.dither_new(&dither, static_cast<int>(index_of.size()), nullptr));
  if (ok) {
    lib.dither_set_palette(dither, palette.data());
    lib.dither_set_pixelformat(dither, SIXEL_PIXELFORMAT_PAL8);
    ok = SIXEL_SUCCEEDED(lib.encode(pixels.data(), image.width, image.height, 8, dither, output));
  }
  if (dither) lib.dither_unref(dither);
  if (output) lib.output_unref(output);
  if (!ok) throw FrontendTextError(&FrontendTexts::graph_not_sixel);
  return out;
}

}  // namespace platform
