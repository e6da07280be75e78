#pragma once

#include <QObject>

class QMainWindow;

namespace manipulators
{

// The editor's transform manipulators (move, rotate, scale gizmos) and their current mode. The
// gizmos themselves are drawn by the viewports; this holds the shared state they read.
class EditorManipulators : public QObject
{
	Q_OBJECT

public:
	enum Mode
	{
		MODE_TRANSLATE = 0,
		MODE_ROTATE = 1,
		MODE_SCALE = 2,
	};

	explicit EditorManipulators(QMainWindow *mainWindow);
	~EditorManipulators() override;

	void initComponent();
	void shutdown();
	bool isInitialized() const { return initialized_; }

	int mode() const { return mode_; }
	// Out-of-range modes are refused (false, nothing changes).
	bool setMode(int mode);

signals:
	void modeChanged(int mode);

private:
	QMainWindow *main_window_;
	bool initialized_ = false;
	int mode_ = MODE_TRANSLATE;
};

} // namespace manipulators
