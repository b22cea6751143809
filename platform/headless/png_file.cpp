/*
 * Packs a picture's 0xRRGGBB pixels into 8-bit RGB bytes, has libpng encode them into a string in
 * memory, and only then hands the finished bytes to write_whole_file, so a picture that cannot be
 * encoded leaves the file untouched. The libpng callbacks share two strings owned by png_bytes:
 * one collects the output, the other the error text, which is thrown as an exception once encode
 * has returned.
 */
#include "platform/headless/png_file.h"

#include <png.h>

#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/whole_file.h"

namespace platform {

namespace {

[[noreturn]] void on_png_error(png_structp png, png_const_charp message) {
  auto* error = static_cast<std::string*>(png_get_error_ptr(png));
  *error = message;
  // An error handler must not return to libpng. Once encode has called setjmp, the jump lands
  // there.
  png_longjmp(png, 1);
}

void on_png_warning(png_structp, png_const_charp) {}

void on_png_write(png_structp png, png_bytep data, png_size_t size) {
  bool appended = true;  // no exception may pass through libpng
  try {
    static_cast<std::string*>(png_get_io_ptr(png))
        ->append(reinterpret_cast<const char*>(data), size);
  } catch (const std::bad_alloc&) {
    appended = false;
  }
  // Raised outside the catch block, because png_error jumps away and would leave the exception
  // handling unfinished.
  if (!appended) png_error(png, "out of memory");
}

void on_png_flush(png_structp) {}

// libpng reports errors by longjmp, so this frame holds no object with a destructor.
bool encode(std::string& out, const Image& image, const std::vector<png_bytep>& rows,
            std::string& error) {
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, on_png_error, on_png_warning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  // An error in a later libpng call makes setjmp return again, nonzero, so this one branch frees
  // whatever was created. Both pointers are set before setjmp and keep their values across the
  // jump.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, info ? &info : nullptr);
    return false;
  }
  png_set_write_fn(png, &out, on_png_write, on_png_flush);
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

std::string png_bytes(const Image& image) {
  if (image.width <= 0 || image.height <= 0 ||
      image.rgb.size() !=
          static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height))
    throw std::runtime_error("the picture is malformed");
  const std::size_t width = static_cast<std::size_t>(image.width);
  std::vector<png_byte> bytes(image.rgb.size() * 3);
  for (std::size_t i = 0; i < image.rgb.size(); ++i) {
    // The casts keep the low eight bits: 0x123456 becomes 0x12, 0x34, 0x56.
    bytes[3 * i] = static_cast<png_byte>(image.rgb[i] >> 16);
    bytes[3 * i + 1] = static_cast<png_byte>(image.rgb[i] >> 8);
    bytes[3 * i + 2] = static_cast<png_byte>(image.rgb[i]);
  }
  std::vector<png_bytep> rows(static_cast<std::size_t>(image.height));
  // The rows point into bytes, which must not be resized before encode returns. At width 640, row
  // 2 starts at byte 3840.
  for (std::size_t y = 0; y < rows.size(); ++y) rows[y] = bytes.data() + y * width * 3;

  std::string out;
  // Remains the reason when encode fails without on_png_error being called, as when the info
  // structure cannot be allocated.
  std::string error = "out of memory";
  if (!encode(out, image, rows, error)) throw std::runtime_error("cannot make a PNG: " + error);
  return out;
}

void write_png(const std::string& path, const Image& image) {
  std::string bytes;
  try {
    bytes = png_bytes(image);
  } catch (const std::runtime_error& error) {
    throw FileWriteError("cannot write " + path + ": " + error.what());
  }
  write_whole_file(path, bytes);
}

void write_screen_png(const std::string& path, const Adapter& adapter, int cell_width) {
  write_png(path,
            render_picture(adapter,
                           {.cell_width = cell_width, .blink_visible = true, .show_cursor = true}));
}

}  // namespace platform
