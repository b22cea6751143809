// A program's icon is its own main menu: the middle square of the picture of the screen it shows
// as it first waits for a key, each icon pixel the mean of the picture's pixels it covers. The
// desktop's icons (rendered when the programs are built) and the window's are made alike.
#pragma once

#include "platform/picture.h"
#include "platform/program.h"

namespace platform {

// The picture (8-pixel text cells) of the screen the program shows as it first waits for a key.
// Throws std::runtime_error when the program fails before that.
Image first_screen(const ProgramBody& body);

// The icon of `size` x `size` pixels made from that picture.
Image icon_from(const Image& picture, int size);

}  // namespace platform
