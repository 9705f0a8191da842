// image_file_commands.h — `imgout` over export/image_output.h.
#pragma once

// registers imgout
void DISPATCH_image_file();
