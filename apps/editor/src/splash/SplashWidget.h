#pragma once

#include <QPixmap>
#include <QWidget>

class ElidedLabel;
class QLabel;

// The frameless window that stands on the screen while the editor boots: version, a phase title, a
// detail line and a legal notice over the background picture. The user can neither close it nor
// type into it.
class SplashWidget : public QWidget
{
	Q_OBJECT

public:
	explicit SplashWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

	void setTitle(const QString &text);
	void setDetails(const QString &text);
	void setVersion(const QString &text);
	void setNotice(const QString &text);

	// Paints the texts now, where they were and where they are: start-up phases change them without
	// running the event loop. Repainting the whole window instead redrew and sent the whole picture at
	// every phase.
	void paint_texts();

	// Shows the splash and waits until it has been painted once, or until timeout_ms passed;
	// returns whether it was painted.
	bool show_and_wait_for_paint(int timeout_ms = 1000);

	// Waits (at most one second) until the main window is on screen, then closes the splash.
	void wait_for_exposure(QWidget *mainWindow);

	// The window size for a background picture: its size in device-independent pixels, or the
	// layout's own size when there is no picture.
	static QSize size_for_background(const QPixmap &background);

	QLabel *versionLabel() const { return version_label_; }
	QLabel *titleLabel() const { return title_label_; }
	ElidedLabel *detailsLabel() const { return details_label_; }
	QLabel *noticeLabel() const { return notice_label_; }

signals:
	void exposed();

protected:
	bool event(QEvent *e) override;
	void closeEvent(QCloseEvent *e) override;
	void keyPressEvent(QKeyEvent *e) override;

private:
	// Label geometry is recomputed at once: start-up phases repaint without running the event loop.
	void relayout();

	QLabel *version_label_ = nullptr;
	QLabel *title_label_ = nullptr;
	ElidedLabel *details_label_ = nullptr;
	QLabel *notice_label_ = nullptr;
	QPixmap background_;
	bool exposed_sent_ = false;
};

namespace OrvantaEditor
{

// The splash while it exists, null otherwise. Start-up phases write through it only when non-null.
extern SplashWidget *splash_screen;

} // namespace OrvantaEditor
