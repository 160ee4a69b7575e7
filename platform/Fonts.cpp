#include "platform/Fonts.h"

#include "platform/FontConfigPreload.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

#include <dlfcn.h>

namespace {
struct Substitution {
    const char* designFace;
    const char* installedFace;
};

constexpr Substitution substitutions[] = {
    {"ＭＳ ゴシック", "IPAGothic"},
    {"ＭＳ 明朝", "IPAMincho"},
    {"ＭＳ Ｐゴシック", "IPAPGothic"},
    {"ＭＳ Ｐ明朝", "IPAPMincho"},
    // The numeral faces of the ticket-number labels: a plain bold Gothic.
    {"Q_NumC1", "IPAPGothic"},
    {"オルヴァン数字平体", "IPAPGothic"},
};

// QPlatformFontDatabase::registerAliasToFontFamily(family, alias): how Qt's
// platform font databases give a face its other names. It is not in Qt's
// public headers, so it is looked up at run time; without it the faces are
// substituted.
using RegisterAlias = void (*)(const QString& family, const QString& alias);

RegisterAlias aliasRegistration()
{
    return reinterpret_cast<RegisterAlias>(
        dlsym(RTLD_DEFAULT, "_ZN21QPlatformFontDatabase25registerAliasToFontFamilyERK7QStringS2_"));
}

}  // namespace

void installFontSubstitutions()
{
    awaitFontConfigPreload();
    const RegisterAlias registerAlias = aliasRegistration();
    // Asking for the families fills the font database, which must be there
    // to take a name. (hasFamily would also match each name through
    // fontconfig and load a font for it.)
    const QStringList installedFaces = registerAlias ? QFontDatabase::families() : QStringList();
    for (const auto& s : substitutions) {
        const QString design = QString::fromUtf8(s.designFace);
        const QString installed = QString::fromUtf8(s.installedFace);
        if (registerAlias && installedFaces.contains(installed))
            registerAlias(installed, design);
        else
            QFont::insertSubstitution(design, installed);
    }
    // The designs' default face for controls that name none.
    QApplication::setFont(QFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));
}
