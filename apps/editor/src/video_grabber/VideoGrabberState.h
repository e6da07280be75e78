#pragma once

#include <QObject>
#include <QString>

// What the video grabber records and where to: shared by its controller and its form.
class VideoGrabberState : public QObject
{
	Q_OBJECT

public:
	explicit VideoGrabberState(QObject *parent)
		: QObject(parent)
	{
		recordLifecycle(true);
	}
	~VideoGrabberState() override;

	QString outputFolder;
	QString fileName;
	float frameRate = 30.0f;
	QString cameraName = QStringLiteral("Editor Camera");
	int width = 0;
	int height = 0;
	float duration = 0.0f;

private:
	static void recordLifecycle(bool created);
};
