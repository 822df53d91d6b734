#include "output/deliver.h"

void DeliverCapture(gfx::Bitmap24&) {}
