#include "platform/terminal/terminal_picture.h"

#include "platform/picture.h"
#include "platform/terminal/kitty_image.h"
#include "platform/terminal/screen_cells.h"
#include "platform/terminal/sixel_image.h"

namespace platform {

namespace {

// Braille cells are frames of the frame writer like the text page's: the text is drawn over
// them as a change of cells, with nothing to take away first. Nothing blinks over the graphics
// screen.
class BrailleCells : public TerminalPicture {
 public:
  explicit BrailleCells(FrameWriter& writer) : writer_(writer) {}
  std::string encode(const Adapter& adapter, const TerminalSize&, bool) override {
    return writer_.frame(braille_cells(adapter, true), Adapter::kColumns, ShownCursor{});
  }
  std::string erase() override { return {}; }

 private:
  FrameWriter& writer_;
};

// A picture at the top left over the cells; what the cells showed under it is unknown after it.
class PixelPicture : public TerminalPicture {
 public:
  PixelPicture(FrameWriter& writer, const TerminalCaps& caps) : writer_(writer), caps_(caps) {}
  std::string encode(const Adapter& adapter, const TerminalSize& size, bool first) override {
    std::string out;
    if (first) out += writer_.notice("", 1, 1);  // a clean screen under the picture
    out += before_picture();
    out += caps_.move_to(1, 1);
    return out + picture(render_picture(adapter), size);
  }
  std::string erase() override {
    writer_.invalidate();
    return before_picture();
  }

 protected:
  // What removes an earlier picture, before another or the text.
  virtual std::string before_picture() const { return {}; }
  virtual std::string picture(const Image& image, const TerminalSize& size) const = 0;

 private:
  FrameWriter& writer_;
  const TerminalCaps& caps_;
};

class SixelPicture : public PixelPicture {
 public:
  using PixelPicture::PixelPicture;

 private:
  std::string picture(const Image& image, const TerminalSize& size) const override {
    SixelArea area = sixel_area(size.columns, size.rows, size.pixel_width, size.pixel_height);
    return encode_sixel(image, area.width, area.height);
  }
};

class KittyPicture : public PixelPicture {
 public:
  using PixelPicture::PixelPicture;

 private:
  std::string before_picture() const override { return kitty_delete_images(); }
  std::string picture(const Image& image, const TerminalSize& size) const override {
    int area_width = 0, area_height = 0;  // the 80 x 25 cells in pixels, when the terminal says
    if (size.pixel_width > 0 && size.pixel_height > 0) {
      area_width = size.pixel_width / size.columns * Adapter::kColumns;
      area_height = size.pixel_height / size.rows * Adapter::kRows;
    }
    bool fits = area_width == 0 || (image.width <= area_width && image.height <= area_height);
    return encode_kitty(image, 0, fits ? 0 : Adapter::kRows);
  }
};

}  // namespace

std::unique_ptr<TerminalPicture> make_terminal_picture(GraphicsProtocol protocol,
                                                       FrameWriter& writer,
                                                       const TerminalCaps& caps) {
  switch (protocol) {
    case GraphicsProtocol::kSixel:
      return std::make_unique<SixelPicture>(writer, caps);
    case GraphicsProtocol::kKitty:
      return std::make_unique<KittyPicture>(writer, caps);
    case GraphicsProtocol::kBraille:
      break;
  }
  return std::make_unique<BrailleCells>(writer);
}

}  // namespace platform
