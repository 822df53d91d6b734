/*
 * Chooses where an info panel goes so that the pointer never reaches it.
 */
#include "capture/core/panel_dodge.h"

namespace capture {

gfx::Rect DodgePanel(const gfx::Rect& panel, int x, int y, int formWidth, int formHeight) {
    const int halfW = formWidth / 2, halfH = formHeight / 2;
    const int w = panel.Width(), h = panel.Height();
    // Example on 1920 x 1080 with the panel at 24,24 sized 201 x 369: the pointer at (250, 300)
    // lies before 254 and 422, so the panel goes to (1695, 687).
    if (panel.left < halfW && panel.top < halfH && x < halfW && y < halfH && x < panel.right + kPanelApproach &&
        y < panel.bottom + kPanelApproach)
        return gfx::Rect::FromSize(formWidth - w - kPanelMargin, formHeight - h - kPanelMargin, w, h);
    if (panel.left > halfW && panel.top > halfH && x > halfW && y > halfH && x > panel.left - kPanelApproach &&
        y > panel.top - kPanelApproach)
        return gfx::Rect::FromSize(kPanelMargin, kPanelMargin, w, h);
    return panel;
}

}  // namespace capture
