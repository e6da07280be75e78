#pragma once

#include <Orvanta/OGUID.h>
#include <Orvanta/Vector.h>

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class QWidget;

namespace as
{

class AssetManager;
class Browser;

// Rename and Delete of the asset browser's context menu: the refusals, the confirmation and the
// work. The questions go through Dialogs::, so tests answer them without a window.
class AssetFileActions
{
	Q_DECLARE_TR_FUNCTIONS(as::AssetFileActions)

public:
	// assets is required; parent is the parent of the message boxes (may be null).
	AssetFileActions(AssetManager *assets, QWidget *parent);

	void setParentWidget(QWidget *parent) { parent_ = parent; }
	// A refusal or a failure, shown to the user.
	void warn(const QString &text) const;

	// The files of these assets the editor may not change, relative to the data folder; empty when
	// all may be changed.
	QStringList unwritable(const Orvanta::Vector<Orvanta::OGUID> &guids) const;
	// Starts renaming the asset in place in the browser's list, or says why it cannot be renamed.
	// False when refused.
	bool rename(Browser *browser, const Orvanta::OGUID &guid) const;
	// Deletes the assets with their sidecars and runtimes after the asset manager's checks and the
	// user's confirmation; true when every one of them is gone.
	bool remove(const Orvanta::Vector<Orvanta::OGUID> &guids) const;

private:
	QString relative(const QString &path) const;
	bool confirmDelete(const QString &text) const;

	AssetManager *assets_;
	QWidget *parent_;
};

} // namespace as
