#pragma once

#include "LauncherConfig.h"

#include <QDialog>
#include <QVector>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace launcher
{

// The launcher's window: the banner, one row per parameter (a list for a choice, a box for a
// switch) and the buttons that start the application or close.
class LauncherWindow : public QDialog
{
	Q_OBJECT

public:
	LauncherWindow(const LauncherConfig &config, const QString &launcher_folder, QWidget *parent = nullptr);

	// The configuration with the choices as they stand in the window.
	LauncherConfig chosen() const;
	QPushButton *startButton() const { return start_; }

signals:
	// The user asked to start with these arguments.
	void startRequested(const QString &program, const QStringList &arguments);

private:
	LauncherConfig config_;
	QString folder_;
	// One editor per parameter, in order; the other pointer is null.
	QVector<QComboBox *> choices_;
	QVector<QCheckBox *> checks_;
	QPushButton *start_ = nullptr;
};

} // namespace launcher
