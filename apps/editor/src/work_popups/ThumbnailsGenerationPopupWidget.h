#pragma once

#include <QWidget>

class ProcessingSpinnerWidget;
class QLabel;

// The busy popup over a viewport while asset thumbnails are made, naming the current asset.
class ThumbnailsGenerationPopupWidget : public QWidget
{
	Q_OBJECT

public:
	explicit ThumbnailsGenerationPopupWidget(QWidget *parent);

	void start();
	void stop();
	void setAssetName(const QString &name);
	QString assetName() const;

private:
	QLabel *asset_;
	ProcessingSpinnerWidget *spinner_;
};
