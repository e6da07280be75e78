#pragma once

#include <QDialog>
#include <QObject>
#include <QPointer>

class QMainWindow;
class QTableWidget;

namespace plugins
{

// The "Editor Plugin Manager" dialog: every plug-in file the plug-in manager found, whether it
// loaded, and why not.
class PluginPresenter : public QObject
{
	Q_OBJECT

public:
	explicit PluginPresenter(QMainWindow *mainWindow);
	~PluginPresenter() override;

	// The dialog; null until first shown.
	QDialog *dialog() const { return dialog_; }

public slots:
	// Builds the dialog on first use, fills it from the live plug-in manager and shows it.
	void showPluginsDialog();

private:
	void fill();

	QMainWindow *main_window_ = nullptr;
	QPointer<QDialog> dialog_;
	QTableWidget *table_ = nullptr;
};

} // namespace plugins
