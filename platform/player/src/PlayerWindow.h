#pragma once

#include <QImage>
#include <QWidget>

namespace player
{

class PlayerScene;

// The player's window: shows the scene's last picture, drawn again when its size or the scene
// changes. Escape closes it.
class PlayerWindow : public QWidget
{
	Q_OBJECT

public:
	explicit PlayerWindow(PlayerScene &scene, QWidget *parent = nullptr);

	void renderNow();
	const QImage &getImage() const { return image_; }

protected:
	void paintEvent(QPaintEvent *event) override;
	void resizeEvent(QResizeEvent *event) override;
	void keyPressEvent(QKeyEvent *event) override;

private:
	PlayerScene &scene_;
	QImage image_;
};

} // namespace player
