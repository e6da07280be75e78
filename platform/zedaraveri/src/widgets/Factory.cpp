// STUB: replaced by the platform helper.
#include <zedaraveri/widgets/Factory.h>
#include <QToolButton>
namespace widgets::factory
{
QToolButton *createHelpButton(const QString &, QWidget *parent) { return new QToolButton(parent); }
} // namespace widgets::factory
