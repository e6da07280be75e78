#pragma once

#include <zedaraveri/sh/Binding.h>

#include <QByteArray>
#include <QPair>
#include <QString>
#include <QVector>

namespace sh
{

// One shortcut preset file: a JSON object with "name" (the display name) and "controls", an array
// of objects with "name" (the control's identifier) and the integers "key", "modifier", "button"
// and "wheel" of its Binding.
class Preset
{
public:
	QString name() const { return name_; }
	QString path() const { return path_; }
	// In file order.
	const QVector<QPair<QString, Binding>> &controls() const { return controls_; }
	bool contains(const QString &control) const;
	// Unbound for a control the preset does not have.
	Binding binding(const QString &control) const;

	// False with the reason (naming the file and the first bad item) for anything but a whole, valid
	// preset: not JSON, no name, a control without a name or with a missing, fractional or
	// out-of-range number, a control named twice. The preset is then unchanged.
	static bool fromJson(const QByteArray &json, const QString &path, Preset *preset, QString *error);
	static bool load(const QString &path, Preset *preset, QString *error);

private:
	QString name_;
	QString path_;
	QVector<QPair<QString, Binding>> controls_;
};

} // namespace sh
