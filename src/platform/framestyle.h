#pragma once
// Group boxes drawn as the program's frames: the top line runs through the
// caption's middle and stops short of it, the caption 8 px in.

class QGroupBox;

namespace platform {

// The frame's caption row is one line of the box's font; the inside starts
// below it, 2 px in from every edge.
void DrawAsCaptionedFrame(QGroupBox* box);

}  // namespace platform
