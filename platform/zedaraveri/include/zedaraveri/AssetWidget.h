#pragma once

#include <Orvanta/OGUID.h>

#include <QString>
#include <QWidget>

#include <memory>

class AssetReplacerDelegate;
class QDragEnterEvent;
class QDropEvent;
class QLabel;
class QLineEdit;
class QToolButton;

namespace as
{
class AssetFilter;
}

// Picks one asset of the project. It shows the chosen asset's path relative to the data folder (or
// "None"; a GUID whose asset is gone shows as missing), an optional postfix text and a button that
// opens the asset chooser over the filter. It holds the GUID of the asset the user picked.
class AssetWidget : public QWidget
{
	Q_OBJECT

public:
	explicit AssetWidget(QWidget *parent = nullptr);
	~AssetWidget() override;

	// What the chooser offers and accepts; null offers every asset.
	void setFilter(std::shared_ptr<as::AssetFilter> filter);
	std::shared_ptr<as::AssetFilter> filter() const { return filter_; }
	// With a delegate the field takes an asset dropped on it from the asset browser (through
	// setGUID); without one it takes no drops.
	void setReplacerDelegate(std::shared_ptr<AssetReplacerDelegate> delegate);
	// A short text after the field, such as "(.png only)"; empty hides it.
	void setPostfix(const QString &text);
	QString postfix() const;

	Orvanta::OGUID getGUID() const { return guid_; }
	// Holds the GUID and emits valueChanged when it differs from the one held, whether the user
	// chose it or code set it.
	void setGUID(const Orvanta::OGUID &guid);
	// The text shown for the held GUID; it follows renames and removals of the editor's assets.
	QString displayText() const;

public Q_SLOTS:
	// Opens the asset chooser; a choice goes through setGUID.
	void browse();

Q_SIGNALS:
	void valueChanged();

protected:
	void dragEnterEvent(QDragEnterEvent *event) override;
	void dropEvent(QDropEvent *event) override;

private:
	void updateText();

	std::shared_ptr<as::AssetFilter> filter_;
	std::shared_ptr<AssetReplacerDelegate> replacer_;
	Orvanta::OGUID guid_;
	QLineEdit *field_ = nullptr;
	QLabel *postfix_ = nullptr;
	QToolButton *button_ = nullptr;
};
