// The menu's icon at the sizes desktops look for (hicolor NxN/apps), scaled down
// from the generated 512 x 512 one by area averaging, in premultiplied alpha so
// that transparent edges keep their colour.
//
//   plumtik-icons ICON.png OUTDIR    writes OUTDIR/NxN/apps/plumtik-table.png
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/Png.h"

namespace {

// A source of exactly one of these sizes is written as it is at that size; the others go through
// scaled().
constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};

// Box filter: a target pixel averages the source area it covers, partly covered pixels counting by
// their share. The input must hold four bytes per pixel, alpha last, in rows without padding.
pt::Picture scaled(const pt::Picture& in, int side) {
    pt::Picture out;
    out.width = out.height = side;
    out.channels = 4;
    out.pixels.resize(size_t(side) * side * 4);
    // The axes scale on their own, so a source that is not square is stretched to fill the square.
    const double sx = double(in.width) / side, sy = double(in.height) / side;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            double sum[4] = {0, 0, 0, 0}, area = 0;
            const double x0 = x * sx, x1 = (x + 1) * sx, y0 = y * sy, y1 = (y + 1) * sy;
            // From 512 to 48 the step is 10.667: target 1 spans 10.667 to 21.333, so it reads
            // pixels 10 to 21, the first and last weighing a third. The min keeps rounding in y1
            // from reaching past the last row.
            for (int iy = int(y0); iy < std::min(in.height, int(std::ceil(y1))); ++iy)
                for (int ix = int(x0); ix < std::min(in.width, int(std::ceil(x1))); ++ix) {
                    // How much of source pixel (ix, iy) lies in the target pixel.
                    const double w = (std::min(x1, ix + 1.0) - std::max(x0, double(ix))) *
                                     (std::min(y1, iy + 1.0) - std::max(y0, double(iy)));
                    const uint8_t* p = &in.pixels[(size_t(iy) * in.width + ix) * 4];
                    const double a = p[3] / 255.0;
                    for (int c = 0; c < 3; ++c) sum[c] += w * a * p[c];
                    sum[3] += w * p[3];
                    area += w;
                }
            uint8_t* q = &out.pixels[(size_t(y) * side + x) * 4];
            const double alpha = sum[3] / area;
            // Divides the alpha back out. Opaque red beside a fully transparent pixel, equally
            // weighted, gives a mean of 127.5 and alpha 127.5, so red returns to 255 instead of
            // darkening.
            for (int c = 0; c < 3; ++c)
                q[c] = uint8_t(
                    alpha > 0 ? std::clamp(std::lround(sum[c] / area * 255 / alpha), 0L, 255L) : 0);
            q[3] = uint8_t(std::clamp(std::lround(alpha), 0L, 255L));
        }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: plumtik-icons ICON.png OUTDIR\n");
        return 2;
    }
    std::string why;
    auto icon = pt::decodePng(argv[1], &why);
    if (!icon) {
        std::fprintf(stderr, "cannot read %s: %s\n", argv[1], why.c_str());
        return 1;
    }
    for (int side : kSizes) {
        const std::filesystem::path dir = std::filesystem::path(argv[2]) /
                                          (std::to_string(side) + "x" + std::to_string(side)) /
                                          "apps";
        // Folders that already exist are fine; a failure here throws.
        std::filesystem::create_directories(dir);
        const pt::Picture picture =
            side == icon->width && side == icon->height ? *icon : scaled(*icon, side);
        if (!pt::writePng((dir / "plumtik-table.png").string(), picture)) {
            std::fprintf(stderr, "cannot write %s\n", dir.c_str());
            return 1;
        }
    }
    return 0;
}
