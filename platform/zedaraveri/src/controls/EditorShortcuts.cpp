#include <zedaraveri/controls/EditorShortcuts.h>

#include <zedaraveri/Dialogs.h>

#include <Orvanta/Trace.h>

namespace
{

// The project's own help pages; ".example" keeps the stand-in from pointing at anyone's real site.
const char *const help_host = "https://help.orvanta.example/";

// Through the dialog seam, which names the link on screen when the desktop has no browser.
bool openInBrowser(const QUrl &url)
{
	Dialogs::openUrl(url);
	return true;
}

} // namespace

EditorShortcuts::EditorShortcuts(QObject *parent)
	: QObject(parent)
	, opener_(openInBrowser)
{
	Orvanta::Trace::record("created EditorShortcuts");
}

EditorShortcuts::~EditorShortcuts()
{
	Orvanta::Trace::record("destroyed EditorShortcuts");
}

void EditorShortcuts::init()
{
}

void EditorShortcuts::toggleHelpersGizmo(const QSet<int> &kinds)
{
	if (kinds.isEmpty())
		return;
	bool anyHidden = false;
	for (int kind : kinds)
		anyHidden = anyHidden || hidden_helpers_.contains(kind);
	for (int kind : kinds)
		if (anyHidden)
			hidden_helpers_.remove(kind);
		else
			hidden_helpers_.insert(kind);
	emit helpersGizmoChanged(kinds, anyHidden);
}

QUrl EditorShortcuts::getUrl(Link link)
{
	static const char *const pages[] = {"chat", "docs/getting-started", "videos", "docs/latest", "forum"};
	return QUrl(QString::fromLatin1(help_host) + QString::fromLatin1(pages[link]));
}

QUrl EditorShortcuts::getDocumentationUrl(const QString &page)
{
	return QUrl(getUrl(LINK_DOCUMENTATION).toString() + QLatin1Char('/') + page);
}

void EditorShortcuts::setUrlOpener(UrlOpener opener)
{
	opener_ = opener ? std::move(opener) : UrlOpener(openInBrowser);
}

bool EditorShortcuts::open(Link link)
{
	return opener_(getUrl(link));
}
