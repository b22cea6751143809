#include "platform/headless/png_file.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

namespace platform {

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

[[noreturn]] void on_png_error(png_structp png, png_const_charp message) {
  auto* error = static_cast<std::string*>(png_get_error_ptr(png));
  *error = message;
  png_longjmp(png, 1);
}

void on_png_warning(png_structp, png_const_charp) {}

// libpng reports errors by longjmp, so this frame holds no object with a destructor.
bool encode(std::FILE* file, const Image& image, const std::vector<png_bytep>& rows,
            std::string& error) {
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, on_png_error, on_png_warning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, info ? &info : nullptr);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width),
               static_cast<png_uint_32>(image.height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, const_cast<png_bytepp>(rows.data()));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

void write_png(const std::string& path, const Image& image) {
  if (image.width <= 0 || image.height <= 0 ||
      image.rgb.size() !=
          static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height))
    throw std::runtime_error("cannot write " + path + ": the picture is malformed");
  const std::size_t width = static_cast<std::size_t>(image.width);
  std::vector<png_byte> bytes(image.rgb.size() * 3);
  for (std::size_t i = 0; i < image.rgb.size(); ++i) {
    bytes[3 * i] = static_cast<png_byte>(image.rgb[i] >> 16);
    bytes[3 * i + 1] = static_cast<png_byte>(image.rgb[i] >> 8);
    bytes[3 * i + 2] = static_cast<png_byte>(image.rgb[i]);
  }
  std::vector<png_bytep> rows(static_cast<std::size_t>(image.height));
  for (std::size_t y = 0; y < rows.size(); ++y) rows[y] = bytes.data() + y * width * 3;

  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) throw std::runtime_error("cannot write " + path + ": " + std::strerror(errno));
  std::string error = "out of memory";
  if (!encode(file.get(), image, rows, error))
    throw std::runtime_error("cannot write " + path + ": " + error);
  if (std::fclose(file.release()) != 0)
    throw std::runtime_error("cannot write " + path + ": " + std::strerror(errno));
}

void write_screen_png(const std::string& path, const Adapter& adapter, int cell_width) {
  write_png(path,
            render_picture(adapter,
                           {.cell_width = cell_width, .blink_visible = true, .show_cursor = true}));
}

}  // namespace platform
