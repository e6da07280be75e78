#pragma once

#include <QMetaType>
#include <QSize>
#include <QString>
#include <QVarLengthArray>
#include <QVector>

namespace build
{

// A screen resolution offered to the built application: its size in pixels and its aspect ratio as
// two small numbers (16 and 9 for 16:9).
struct Resolution
{
	QSize size;
	QSize aspect;

	// All four numbers are greater than 0.
	bool is_valid() const;
	// "%1x%2 [%3:%4]": width, height, aspect width, aspect height.
	static QString display_format();
	QString display_text() const;

	friend bool operator==(const Resolution &a, const Resolution &b)
	{
		return a.size == b.size && a.aspect == b.aspect;
	}
	friend bool operator!=(const Resolution &a, const Resolution &b) { return !(a == b); }
};

// One row of the preset table: an aspect ratio and the widths offered for it; each height is
// aspect height x width / aspect width, truncated.
struct ResolutionGroup
{
	QSize aspect;
	QVarLengthArray<int, 16> widths;
};

// The 23 presets new options start from: 16:9, 16:10, 4:3 and 5:4 sizes, then the two 21:9 ones.
QVector<Resolution> default_resolutions();
// 2560x1080 and 3440x1440, whose heights do not follow from the ratio.
QVector<Resolution> default_21_9_resolutions();

} // namespace build

Q_DECLARE_METATYPE(build::Resolution)
