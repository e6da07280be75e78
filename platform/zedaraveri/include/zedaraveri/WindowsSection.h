#pragma once

#include <QByteArray>
#include <QVariant>

class ConfigFile;

// The "Windows" group of the editor settings: the docking layout and the main window geometry.
class WindowsSection
{
public:
	explicit WindowsSection(ConfigFile *file);

	// Whatever the window manager saved; invalid when nothing was stored.
	QVariant getLayout() const;
	void setLayout(const QVariant &layout);
	// QWidget::saveGeometry bytes; empty when unset or not bytes.
	QByteArray getGeometry() const;
	void setGeometry(const QByteArray &geometry);

private:
	ConfigFile *file_;
};
