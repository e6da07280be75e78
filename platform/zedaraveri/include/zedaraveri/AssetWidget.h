#pragma once

#include <Orvanta/OGUID.h>

#include <QString>
#include <QWidget>

#include <memory>

class QLabel;
class QLineEdit;
class QToolButton;

namespace as
{
class AssetFilter;
}

// Picks one asset of the project. It shows the chosen asset's path (or "None"), an optional postfix
// text and a button that opens the asset chooser over the filter. The GUID it holds is the one the
// chooser hands back for the picked runtime (see setGUID).
class AssetWidget : public QWidget
{
	Q_OBJECT

public:
	explicit AssetWidget(QWidget *parent = nullptr);
	~AssetWidget() override;

	// What the chooser offers and accepts; null offers every asset.
	void setFilter(std::shared_ptr<as::AssetFilter> filter);
	std::shared_ptr<as::AssetFilter> filter() const { return filter_; }
	// A short text after the field, such as "(.png only)"; empty hides it.
	void setPostfix(const QString &text);
	QString postfix() const;

	Orvanta::OGUID getGUID() const { return guid_; }
	// Holds the GUID and emits valueChanged when it differs from the one held, whether the user
	// chose it or code set it.
	void setGUID(const Orvanta::OGUID &guid);
	// The text shown for the held GUID.
	QString displayText() const;

public Q_SLOTS:
	// Opens the asset chooser; a choice goes through setGUID.
	void browse();

Q_SIGNALS:
	void valueChanged();

private:
	void updateText();

	std::shared_ptr<as::AssetFilter> filter_;
	Orvanta::OGUID guid_;
	QLineEdit *field_ = nullptr;
	QLabel *postfix_ = nullptr;
	QToolButton *button_ = nullptr;
};
