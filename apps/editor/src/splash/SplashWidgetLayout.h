#pragma once

#include <QLayout>

class QWidgetItem;

// Places the splash's four labels at fixed spots that match the background picture. It reports no
// items to Qt, so nothing else ever rearranges them.
class SplashWidgetLayout : public QLayout
{
	Q_OBJECT

public:
	SplashWidgetLayout(QWidget *parent, QWidget *version, QWidget *title, QWidget *details, QWidget *notice);
	~SplashWidgetLayout() override;

	void addItem(QLayoutItem *item) override;
	int count() const override;
	QLayoutItem *itemAt(int index) const override;
	QLayoutItem *takeAt(int index) override;

	QSize sizeHint() const override;
	QSize minimumSize() const override;
	QSize maximumSize() const override;
	void setGeometry(const QRect &r) override;

	static QSize splash_size();

private:
	QWidgetItem *version_;
	QWidgetItem *title_;
	QWidgetItem *details_;
	QWidgetItem *notice_;
};
