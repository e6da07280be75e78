#pragma once

#include <Orvanta/EngineView.h>
#include <Orvanta/Image.h>
#include <Orvanta/WindowManager.h>

#include <QElapsedTimer>
#include <QImage>
#include <QWidget>

// The engine's own window inside the editor, as the player has one: a top-level window showing the
// open world from the engine's camera (Orvanta::EngineView), drawn again at the engine's frames while
// it is shown. It never keeps the editor running on its own.
class EngineViewportWindow : public QWidget, public Orvanta::EngineWindow
{
	Q_OBJECT

public:
	explicit EngineViewportWindow(QWidget *parent = nullptr);

	// The engine's calls. They hide QWidget's show() and hide(), which they call.
	void show() override;
	void hide() override;
	void getRenderSize(int &width, int &height) const override;
	void renderFrame() override;

	// Draws the world again at once (a shown window only).
	void renderNow();
	const QImage &getImage() const { return image_; }
	int getRenderCount() const { return render_count_; }

signals:
	void rendered();

protected:
	void paintEvent(QPaintEvent *event) override;
	void resizeEvent(QResizeEvent *event) override;
	void showEvent(QShowEvent *event) override;
	void hideEvent(QHideEvent *event) override;

private:
	Orvanta::EngineView view_;
	Orvanta::Image frame_;
	QImage image_;
	QElapsedTimer since_render_;
	int render_count_ = 0;
};
