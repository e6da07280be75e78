#include "about/MakerNotice.h"

#include <QChar>
#include <QCoreApplication>

namespace OrvantaEditor
{

QString maker_notice()
{
	return QCoreApplication::translate("OrvantaEditor::Presenter", "%1 2019-2026 Orvanta Technologies. All rights reserved.")
		.arg(QChar(0x00A9));
}

} // namespace OrvantaEditor
