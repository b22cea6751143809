/*
 * Turns a picture into PNG bytes in memory with libpng, whose functions are looked up at run time.
 * png_bytes checks the image, unpacks its pixels and passes row pointers to encode, which drives
 * libpng and gathers the output in a string through callbacks. As libpng leaves by longjmp on an
 * error, the strings and vectors live in png_bytes, which throws once encode has returned false.
 * The functions that write a file start from the finished bytes.
 */
#include "platform/files/png_file.h"

#include <png.h>

#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "platform/frontend_text_error.h"
#include "platform/on_demand_library.h"
#include "platform/whole_file.h"

namespace platform {

namespace {

// What the error of a write that ran out of memory says, libpng's or ours.
constexpr const char* kOutOfMemory = "out of memory";

// libpng, opened when the first picture is written.
struct Png {
  // decltype takes each pointer's type from png.h without calling the function, so the compiler
  // checks the calls below against the header.
  decltype(png_create_write_struct)* create_write_struct;
  decltype(png_create_info_struct)* create_info_struct;
  decltype(png_destroy_write_struct)* destroy_write_struct;
  decltype(png_set_longjmp_fn)* set_longjmp_fn;
  decltype(png_longjmp)* long_jump;
  decltype(png_error)* error;
  decltype(png_get_error_ptr)* get_error_ptr;
  decltype(png_get_io_ptr)* get_io_ptr;
  decltype(png_set_write_fn)* set_write_fn;
  decltype(png_set_IHDR)* set_ihdr;
  decltype(png_write_info)* write_info;
  decltype(png_write_image)* write_image;
  decltype(png_write_end)* write_end;
};

static_assert(PNG_LIBPNG_VER_SONUM == 16, "the soname below is that of the header's libpng");

const Png& png_library() {
  // Filled on the first call and shared by the later ones; if the lookup throws, the variable
  // stays unset and the next call tries again.
  static const Png functions = [] {
    const OnDemandLibrary library("libpng16.so.16");
    return Png{
        .create_write_struct = ON_DEMAND_FUNCTION(library, png_create_write_struct),
        .create_info_struct = ON_DEMAND_FUNCTION(library, png_create_info_struct),
        .destroy_write_struct = ON_DEMAND_FUNCTION(library, png_destroy_write_struct),
        .set_longjmp_fn = ON_DEMAND_FUNCTION(library, png_set_longjmp_fn),
        .long_jump = ON_DEMAND_FUNCTION(library, png_longjmp),
        .error = ON_DEMAND_FUNCTION(library, png_error),
        .get_error_ptr = ON_DEMAND_FUNCTION(library, png_get_error_ptr),
        .get_io_ptr = ON_DEMAND_FUNCTION(library, png_get_io_ptr),
        .set_write_fn = ON_DEMAND_FUNCTION(library, png_set_write_fn),
        .set_ihdr = ON_DEMAND_FUNCTION(library, png_set_IHDR),
        .write_info = ON_DEMAND_FUNCTION(library, png_write_info),
        .write_image = ON_DEMAND_FUNCTION(library, png_write_image),
        .write_end = ON_DEMAND_FUNCTION(library, png_write_end),
    };
  }();
  return functions;
}

// Copies the message into the string that encode gave to create_write_struct, then jumps back to
// the setjmp in encode, which now yields 1 and takes the failure path.
[[noreturn]] void on_png_error(png_structp png, png_const_charp message) {
  auto* error = static_cast<std::string*>(png_library().get_error_ptr(png));
  *error = message;
  png_library().long_jump(png, 1);
  std::abort();  // not reached: png_longjmp does not return, which its pointer cannot say
}

// A warning does not stop the writing, so its text is dropped.
void on_png_warning(png_structp, png_const_charp) {}

void on_png_write(png_structp png, png_bytep data, png_size_t size) {
  bool appended = true;  // no exception may pass through libpng
  try {
    static_cast<std::string*>(png_library().get_io_ptr(png))
        ->append(reinterpret_cast<const char*>(data), size);
  } catch (const std::bad_alloc&) {
    appended = false;
  }
  // Raised after the catch block has ended, because png_error leaves by longjmp and must not jump
  // out of a handler that still holds the exception.
  if (!appended) png_library().error(png, kOutOfMemory);
}

// The bytes go to a string, so there is nothing to flush; with a null pointer here libpng would
// fall back on its own flush for a stdio file.
void on_png_flush(png_structp) {}

// libpng reports errors by longjmp, so this frame holds no object with a destructor.
bool encode(std::string& out, const Image& image, const std::vector<png_bytep>& rows,
            std::string& error) {
  const Png& lib = png_library();
  png_structp png =
      lib.create_write_struct(PNG_LIBPNG_VER_STRING, &error, on_png_error, on_png_warning);
  if (!png) return false;
  // Both pointers are set before setjmp and not changed between it and a later jump, so their
  // values still hold when an error comes back to the cleanup.
  png_infop info = lib.create_info_struct(png);
  // What png_jmpbuf(png) does, through the library opened here.
  if (!info || setjmp(*lib.set_longjmp_fn(png, longjmp, sizeof(jmp_buf)))) {
    // info is null when its creation failed, and then only the write structure is released.
    lib.destroy_write_struct(&png, info ? &info : nullptr);
    return false;
  }
  // From here on the output goes through on_png_write into out; this must come before write_info,
  // which writes the first bytes.
  lib.set_write_fn(png, &out, on_png_write, on_png_flush);
  lib.set_ihdr(png, info, static_cast<png_uint_32>(image.width),
               static_cast<png_uint_32>(image.height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  lib.write_info(png, info);
  lib.write_image(png, const_cast<png_bytepp>(rows.data()));
  lib.write_end(png, nullptr);
  lib.destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

std::string png_bytes(const Image& image) {
  // encode trusts the row pointers, so a pixel count that differs from width times height would
  // make libpng read outside the buffer.
  if (image.width <= 0 || image.height <= 0 ||
      image.rgb.size() !=
          static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height))
    throw FrontendTextError(&FrontendTexts::png_malformed);
  const std::size_t width = static_cast<std::size_t>(image.width);
  std::vector<png_byte> bytes(image.rgb.size() * 3);
  for (std::size_t i = 0; i < image.rgb.size(); ++i) {
    // A pixel holds red in bits 16-23, green in 8-15 and blue in 0-7: 0xAA5500 becomes the bytes
    // AA 55 00.
    bytes[3 * i] = static_cast<png_byte>(image.rgb[i] >> 16);
    bytes[3 * i + 1] = static_cast<png_byte>(image.rgb[i] >> 8);
    bytes[3 * i + 2] = static_cast<png_byte>(image.rgb[i]);
  }
  std::vector<png_bytep> rows(static_cast<std::size_t>(image.height));
  // The rows point into bytes, which must stay alive and unresized until encode returns. At a
  // width of 640, row 1 starts at byte 1920.
  for (std::size_t y = 0; y < rows.size(); ++y) rows[y] = bytes.data() + y * width * 3;

  std::string out;
  // Set beforehand for failures that bring no message, such as a null from create_info_struct;
  // on_png_error replaces it with libpng's text.
  std::string error = kOutOfMemory;
  if (!encode(out, image, rows, error)) {
    if (error == kOutOfMemory) throw FrontendTextError(&FrontendTexts::png_out_of_memory);
    throw FrontendTextError(&FrontendTexts::png_failed, error);
  }
  return out;
}

void write_png(const std::string& path, const Image& image) {
  std::string bytes;
  try {
    bytes = png_bytes(image);
  } catch (const FrontendTextError& error) {
    // The two specific errors are passed on as objects, while the last handler keeps only the text
    // of the error.
    throw FileWriteError(path, error);
  } catch (const LibraryUnavailable& error) {
    throw FileWriteError(path, error);
  } catch (const std::runtime_error& error) {
    throw FileWriteError("cannot write " + path + ": " + error.what());
  }
  write_whole_file(path, bytes);
}

namespace {

// Fixes the blink at visible, so the picture does not depend on the moment it is taken.
Image screen_picture(const Adapter& adapter, int cell_width) {
  return render_picture(adapter,
                        {.cell_width = cell_width, .blink_visible = true, .show_cursor = true});
}

}  // namespace

std::string screen_png_bytes(const Adapter& adapter, int cell_width) {
  return png_bytes(screen_picture(adapter, cell_width));
}

void write_screen_png(const std::string& path, const Adapter& adapter, int cell_width) {
  write_png(path, screen_picture(adapter, cell_width));
}

}  // namespace platform
