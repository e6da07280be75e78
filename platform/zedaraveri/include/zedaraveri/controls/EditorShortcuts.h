#pragma once

#include <QObject>
#include <QSet>
#include <QUrl>

#include <functional>

// Editor-wide actions that are not bound to one tool: which helper gizmos the viewports show, and
// the help links.
class EditorShortcuts : public QObject
{
	Q_OBJECT

public:
	enum Link
	{
		LINK_DISCORD,
		LINK_GETTING_STARTED,
		LINK_VIDEO_TUTORIALS,
		LINK_DOCUMENTATION,
		LINK_FORUMS,
	};
	// Opens a web address; the desktop's browser unless replaced.
	using UrlOpener = std::function<bool(const QUrl &url)>;

	explicit EditorShortcuts(QObject *parent = nullptr);
	~EditorShortcuts() override;

	void init();

	// Shows the helper gizmos of the kinds in the set when any of them is hidden, else hides them all.
	void toggleHelpersGizmo(const QSet<int> &kinds);
	bool isHelpersGizmoVisible(int kind) const { return !hidden_helpers_.contains(kind); }

	static QUrl getUrl(Link link);
	// A page below the documentation's root, e.g. "editor2/managing_packages/#export".
	static QUrl getDocumentationUrl(const QString &page);
	void setUrlOpener(UrlOpener opener);
	bool openDiscordUrl() { return open(LINK_DISCORD); }
	bool openGettingStartedUrl() { return open(LINK_GETTING_STARTED); }
	bool openVideoTutorialsUrl() { return open(LINK_VIDEO_TUTORIALS); }
	bool openDocumentationUrl() { return open(LINK_DOCUMENTATION); }
	bool openForumsUrl() { return open(LINK_FORUMS); }

signals:
	void helpersGizmoChanged(const QSet<int> &kinds, bool visible);

private:
	bool open(Link link);

	QSet<int> hidden_helpers_;
	UrlOpener opener_;
};
