#pragma once

#include <QByteArray>
#include <QVariant>

class ConfigFile;

// The "Windows" group of the editor settings: the docking layout and the geometries of the main window
// and the package history window.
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
	// The "Trovehall Package History" window's QWidget::saveGeometry bytes; empty when unset or not bytes.
	QByteArray getPackageHistoryGeometry() const;
	void setPackageHistoryGeometry(const QByteArray &geometry);

private:
	ConfigFile *file_;
};
