// The three ways the terminal shows the graphics screen behind one interface: what each sends
// for the graph and what each leaves for the text page drawn after it.
#include <gtest/gtest.h>

#include <string>

#include "platform/adapter.h"
#include "platform/terminal/frame_writer.h"
#include "platform/terminal/kitty_image.h"
#include "platform/terminal/screen_cells.h"
#include "platform/terminal/terminal_caps.h"
#include "platform/terminal/terminal_picture.h"

namespace platform {
namespace {

struct Way {
  GraphicsProtocol protocol;
  const char* picture_start;  // how a picture begins once the cursor is placed; none for cells
  std::string erase;          // what takes it away
};

TEST(TerminalPicture, EachProtocolDrawsTheGraphAndClearsTheWayForTheText) {
  const TerminalCaps caps = read_terminal_caps("xterm-256color");
  Adapter graph;
  graph.set_mode(Adapter::kGraphicsMode);
  for (int x = 0; x < 640; ++x) graph.set_pixel(x, 240, 15);
  const Adapter text;
  const TerminalSize size{80, 25, 800, 400};
  for (const Way& way : {Way{GraphicsProtocol::kSixel, "\x1bP", ""},
                         Way{GraphicsProtocol::kKitty, "\x1b_G", kitty_delete_images()},
                         Way{GraphicsProtocol::kBraille, nullptr, ""}}) {
    SCOPED_TRACE(static_cast<int>(way.protocol));
    FrameWriter writer(caps, ColourDepth::kIndexed256);
    auto frame_of = [](FrameWriter& to, const Adapter& adapter) {
      return adapter.in_graphics_mode()
                 ? to.frame(braille_cells(adapter, true), Adapter::kColumns, {})
                 : to.frame(text_cells(adapter, true), Adapter::kColumns, {1, 1, false});
    };
    frame_of(writer, text);
    auto picture = make_terminal_picture(way.protocol, writer, caps);
    const std::string first = picture->encode(graph, size, true);
    if (way.picture_start) {
      // The first picture goes onto a cleared screen, every one at the top left; one that is not
      // the first leaves the cells alone, and taking it away leaves them unknown: the text page
      // is drawn whole again.
      const std::string again = picture->encode(graph, size, false);
      EXPECT_EQ(again.find(caps.clear_screen), std::string::npos);
      const std::string placed = caps.move_to(1, 1) + way.picture_start;
      EXPECT_NE(first.find(placed), std::string::npos);
      EXPECT_LT(first.find(caps.clear_screen), first.find(placed));
      EXPECT_NE(again.find(placed), std::string::npos);
      EXPECT_EQ(again.find(way.erase), 0u);  // kitty's images are deleted before another
      FrameWriter same(caps, ColourDepth::kIndexed256);
      same.frame(text_cells(text, true), Adapter::kColumns, {1, 1, false});
      EXPECT_EQ(frame_of(same, text), "");  // what an unchanged text page costs
      EXPECT_EQ(picture->erase(), way.erase);
      EXPECT_GE(frame_of(writer, text).size(), std::size_t{Adapter::kColumns * Adapter::kRows});
    } else {
      // Braille cells are a frame like the text page's, and the text after them a change of it.
      FrameWriter alike(caps, ColourDepth::kIndexed256);
      frame_of(alike, text);
      EXPECT_EQ(first, frame_of(alike, graph));
      EXPECT_EQ(picture->encode(graph, size, false), "");
      EXPECT_EQ(picture->erase(), "");
      EXPECT_EQ(frame_of(writer, text), frame_of(alike, text));
    }
  }
}

}  // namespace
}  // namespace platform
