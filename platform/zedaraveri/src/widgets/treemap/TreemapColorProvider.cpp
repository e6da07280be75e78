#include <zedaraveri/widgets/treemap/TreemapColorProvider.h>

#include <cmath>
#include <iterator>

namespace widgets
{

namespace
{

// Muted, mid-light hues that stay apart from each other and from the editor's dark background;
// no pale entries, so a selected rectangle is never mistaken for another group.
constexpr QRgb PALETTE[] = {
	0x4E79A7, // blue
	0xF28E2B, // orange
	0x59A14F, // green
	0xE15759, // red
	0x76B7B2, // teal
	0xEDC948, // yellow
	0xB07AA1, // purple
	0x9C755F, // brown
	0xD37295, // rose
	0x499894, // sea green
};
constexpr int PALETTE_SIZE = static_cast<int>(std::size(PALETTE));

// How far the selection colour moves towards white.
constexpr double SELECTION_TINT = 0.7;

int paletteIndex(int group)
{
	const int index = group % PALETTE_SIZE;
	return index < 0 ? index + PALETTE_SIZE : index;
}

// Relative luminance of an sRGB colour, as used for contrast ratios.
double luminance(const QColor &color)
{
	const auto linear = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
	return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

} // namespace

QColor TreemapColorProvider::getNormalColor(int group) const
{
	return QColor(PALETTE[paletteIndex(group)]);
}

QColor TreemapColorProvider::getSelectionColor(int group) const
{
	const QColor base = getNormalColor(group);
	const auto tint = [](int c) { return c + static_cast<int>(std::lround((255 - c) * SELECTION_TINT)); };
	return QColor(tint(base.red()), tint(base.green()), tint(base.blue()));
}

int TreemapColorProvider::getPaletteSize()
{
	return PALETTE_SIZE;
}

QColor TreemapColorProvider::getTextColor(const QColor &background)
{
	// Contrast against white is 1.05 / (L + 0.05), against black (L + 0.05) / 0.05; the better of
	// the two is never below 4.5.
	const double l = luminance(background);
	return 1.05 / (l + 0.05) >= (l + 0.05) / 0.05 ? QColor(Qt::white) : QColor(Qt::black);
}

} // namespace widgets
