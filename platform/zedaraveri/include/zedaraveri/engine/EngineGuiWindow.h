#pragma once

#include <Orvanta/Gui.h>
#include <Orvanta/Ptr.h>

#include <QWidget>

class EditorLogic;

namespace OrvantaEditor
{

// A window whose content is an engine widget tree (Orvanta::Gui): it paints the widgets, hands them
// the mouse and keys and gives the Gui its size. engineUpdate() runs once per engine iteration while
// an editor logic drives it, and repaints when a widget changed.
class EngineGuiWindow : public QWidget
{
	Q_OBJECT

public:
	// With a logic (by default the editor's, when there is one) the window updates each iteration.
	explicit EngineGuiWindow(QWidget *parent = nullptr, EditorLogic *logic = nullptr);
	~EngineGuiWindow() override;

	const Orvanta::Ptr<Orvanta::Gui> &getGui() const { return gui_; }

	// The per-iteration hook; a subclass adds its own work after the base's.
	virtual void engineUpdate();

Q_SIGNALS:
	// The window took the keyboard focus: keys now go to its widgets and no longer to a viewport.
	void focusIn();

protected:
	void focusInEvent(QFocusEvent *event) override;
	void paintEvent(QPaintEvent *event) override;
	void resizeEvent(QResizeEvent *event) override;
	void mousePressEvent(QMouseEvent *event) override;
	void mouseReleaseEvent(QMouseEvent *event) override;
	void keyPressEvent(QKeyEvent *event) override;

private:
	// Arranges and repaints when any widget changed since the last look.
	void refresh();

	Orvanta::Ptr<Orvanta::Gui> gui_;
	long long painted_revision_ = -1;
};

} // namespace OrvantaEditor
