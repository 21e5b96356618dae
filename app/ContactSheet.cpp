/*
 * Builds one RGBA image out of many pictures, laid out row by row in a grid of equal cells.
 * Compose first checks all input and finds the tallest scaled picture, because the cell height,
 * and so the sheet size, depends on it. It then fills the sheet with the background and, for each
 * entry, scales the picture into its cell and blends the label in below it. The two drawing
 * helpers write straight into the sheet without bounds checks, so they rely on the rectangles
 * Compose works out.
 */
#include "app/ContactSheet.h"

#include "engine/log/Log.h"
#include "engine/render/Font.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/PixelCanvas.h"

#include <algorithm>
#include <cmath>

namespace App {
namespace {

using Engine::Crypto::Image;

constexpr std::uint8_t Background[4] = {24, 26, 30, 255};

// Box-filtered scaling: every target pixel averages the source pixels it covers.
void DrawScaled(const Image& source, Image& target, int left, int top, int width, int height) {
    // Source pixels per target pixel. A 540 pixel wide source drawn 180 wide gives 3, so target
    // column 1 averages source columns 3 to 5.
    const double sx = static_cast<double>(source.Width) / width;
    const double sy = static_cast<double>(source.Height) / height;
    for (int y = 0; y < height; ++y) {
        const int y0 = static_cast<int>(y * sy);
        // The range holds at least one row even when enlarging. With 2 source rows drawn as 4, sy
        // is 0.5 and row 0 would cover rows 0 to 0 exclusive; the max makes it 0 to 1. This also
        // keeps the divisor below from being zero.
        const int y1 = std::max(y0 + 1, std::min(source.Height, static_cast<int>((y + 1) * sy)));
        for (int x = 0; x < width; ++x) {
            const int x0 = static_cast<int>(x * sx);
            const int x1 = std::max(x0 + 1, std::min(source.Width, static_cast<int>((x + 1) * sx)));
            unsigned sum[4] = {0, 0, 0, 0};
            for (int v = y0; v < y1; ++v) {
                for (int u = x0; u < x1; ++u) {
                    const std::size_t i = (static_cast<std::size_t>(v) * source.Width + u) * 4;
                    for (int c = 0; c < 4; ++c) {
                        sum[c] += source.Pixels[i + c];
                    }
                }
            }
            const unsigned count = static_cast<unsigned>((y1 - y0) * (x1 - x0));
            const std::size_t o = (static_cast<std::size_t>(top + y) * target.Width + left + x) * 4;
            for (int c = 0; c < 3; ++c) {
                target.Pixels[o + c] = static_cast<std::uint8_t>(sum[c] / count);
            }
            // The source's alpha is summed but not used: colours are averaged as they are and the
            // result is opaque.
            target.Pixels[o + 3] = 255;
        }
    }
}

// The label drawn on a canvas, copied in under the cell (canvas rows run
// bottom to top, the image's top to bottom).
void DrawLabel(const Engine::Font& font, const std::string& text, Image& target, int left, int top, int width,
               int height) {
    // The canvas starts transparent and has exactly the label's size, so each of its pixels maps
    // to one sheet pixel. The text's position and size are fractions of the label height and
    // follow it when the layout changes.
    Engine::PixelCanvas canvas(width, height, Engine::Colors::Clear);
    canvas.DrawText(font, text, Engine::Vec2(width * 0.5f, height * 0.2f), height * 0.7f, Engine::Colors::White, 0.5f);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Engine::Color c = canvas.GetPixel(x, height - 1 - y);
            const std::size_t o = (static_cast<std::size_t>(top + y) * target.Width + left + x) * 4;
            for (int k = 0; k < 3; ++k) {
                const float channel = k == 0 ? c.R : (k == 1 ? c.G : c.B);
                // Blends the text over what the sheet already holds: alpha 0 leaves the
                // background, alpha 1 replaces it, and values between smooth the glyph edges. The
                // sheet's own alpha is left alone and stays 255 from the background fill.
                target.Pixels[o + k] = static_cast<std::uint8_t>(
                    std::lround(target.Pixels[o + k] * (1.0f - c.A) + channel * 255.0f * c.A));
            }
        }
    }
}

} // namespace

Engine::Result<Image> ContactSheet::Compose(const std::vector<Entry>& entries, const Layout& layout) {
    if (entries.empty()) {
        return Engine::Result<Image>::Error("no pictures");
    }
    if (layout.Columns < 1 || layout.CellWidth < 8) {
        return Engine::Result<Image>::Error("the grid needs at least one column of 8 pixels");
    }
    // Starting at 1 keeps the cell from having no picture area when very wide pictures round to
    // height 0. A 540x960 picture in a 180 wide cell gives 320.
    int pictureHeight = 1;
    for (const Entry& entry : entries) {
        if (!entry.Picture.IsValid()) {
            return Engine::Result<Image>::Error("not a picture: " + entry.Label);
        }
        pictureHeight = std::max(pictureHeight, static_cast<int>(std::lround(
                                                    static_cast<double>(entry.Picture.Height) * layout.CellWidth /
                                                    entry.Picture.Width)));
    }
    // A short list narrows the sheet instead of leaving empty columns: 4 entries with 6 columns
    // allowed make 4. The row count rounds up, so 7 entries in 6 columns take 2 rows.
    const int columns = std::min<int>(layout.Columns, static_cast<int>(entries.size()));
    const int rows = static_cast<int>((entries.size() + columns - 1) / columns);
    const int cellHeight = pictureHeight + layout.LabelHeight;
    Image sheet;
    // One margin leads and one follows each cell. With the default layout, 6 columns give 8 + 6 *
    // 188 = 1136 pixels.
    sheet.Width = layout.Margin + columns * (layout.CellWidth + layout.Margin);
    sheet.Height = layout.Margin + rows * (cellHeight + layout.Margin);
    sheet.Pixels.resize(static_cast<std::size_t>(sheet.Width) * sheet.Height * 4);
    for (std::size_t i = 0; i < sheet.Pixels.size(); i += 4) {
        std::copy(std::begin(Background), std::end(Background), sheet.Pixels.begin() + static_cast<long>(i));
    }

    // This log exists only because the font library needs one, and it prints nothing. It is
    // declared before the library so that it is destroyed after it.
    Engine::Log log;
    log.SetConsoleLevel(Engine::Log::Level::Off);
    Engine::FontLibrary fonts(log);
    const Engine::Font& font = fonts.Get(Engine::FontLibrary::Style::Bold);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Image& picture = entries[i].Picture;
        const int left = layout.Margin + static_cast<int>(i % columns) * (layout.CellWidth + layout.Margin);
        const int top = layout.Margin + static_cast<int>(i / columns) * (cellHeight + layout.Margin);
        int width = layout.CellWidth;
        int height = static_cast<int>(std::lround(static_cast<double>(picture.Height) * width / picture.Width));
        if (height > pictureHeight) {
            height = pictureHeight;
            width = std::max(1, static_cast<int>(std::lround(static_cast<double>(picture.Width) * height /
                                                             picture.Height)));
        }
        // A picture narrower than its cell is centred. Shorter ones start at the cell's top and
        // leave background beneath, while labels sit at one height across a row.
        DrawScaled(picture, sheet, left + (layout.CellWidth - width) / 2, top, width, height);
        DrawLabel(font, entries[i].Label, sheet, left, top + pictureHeight, layout.CellWidth, layout.LabelHeight);
    }
    return Engine::Result<Image>::Ok(std::move(sheet));
}

} // namespace App
