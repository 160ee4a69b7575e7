#include "settings/SoundPathGuard.h"

#include "platform/MessageBox.h"
#include "sound/SoundPath.h"

#include <QLineEdit>

namespace {

// The box's last accepted text: whatever code set, or what the user typed
// and the check let through.
class SoundPathGuard : public QObject {
public:
    explicit SoundPathGuard(QLineEdit* box) : QObject(box), box_(box), accepted_(box->text())
    {
        connect(box, &QLineEdit::textChanged, this, [this](const QString& text) {
            if (!box_->isModified())
                accepted_ = text;
        });
        connect(box, &QLineEdit::editingFinished, this, [this] { typingEnded(); });
    }

private:
    void typingEnded()
    {
        if (!box_->isModified())
            return;
        const QString typed = box_->text();
        if (soundpath::problem(typed).isEmpty()) {
            accepted_ = typed;
            box_->setModified(false);
            return;
        }
        // Put back first: the message takes the focus, which ends the typing again.
        box_->setText(accepted_);
        acceptSoundPath(typed);
    }

    QLineEdit* box_;
    QString accepted_;
};

}  // namespace

bool acceptSoundPath(const QString& path)
{
    const QString problem = soundpath::problem(path);
    if (problem.isEmpty())
        return true;
    showMessageBox(problem + QStringLiteral("ため、再生できません。\r\n") + path, msgbox::Icon::Exclamation);
    return false;
}

void guardSoundPathBox(QLineEdit* box) { new SoundPathGuard(box); }
