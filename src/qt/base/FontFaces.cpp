#include "qt/base/FontFaces.h"

#include <QFontDatabase>
#include <QStringList>

#include <array>
#include <iterator>

#if defined(YAS_FONTCONFIG)
#include <fontconfig/fontconfig.h>

#include <QByteArray>
#include <QVarLengthArray>

#include <dlfcn.h>

#include <cstring>
#endif

namespace {

struct TMeasuredFace {
    QLatin1StringView Named;
    QLatin1StringView Measured;
    // The family of the measured face's own files, which no other package
    // has.
    QLatin1StringView Packaged;
    // Where the packages that the program's Debian package depends on put the
    // measured face's files, the first that holds one winning: Debian 12's
    // fonts-liberation2 has Liberation 2 in liberation2/, beside
    // fonts-liberation's Liberation 1 in liberation/; on Debian 13
    // fonts-liberation itself has Liberation 2 there, and fonts-liberation2
    // only depends on it.
    const char *Folders[2];
};

constexpr TMeasuredFace MeasuredFaces[] = {
    {QLatin1StringView("MS Sans Serif"), QLatin1StringView("DejaVu Sans"), QLatin1StringView("DejaVu Sans (packaged)"),
        {"/usr/share/fonts/truetype/dejavu/", nullptr}},
    {QLatin1StringView("Times New Roman"), QLatin1StringView("Liberation Serif"),
        QLatin1StringView("Liberation Serif (packaged)"),
        {"/usr/share/fonts/truetype/liberation2/", "/usr/share/fonts/truetype/liberation/"}},
};

#if defined(YAS_FONTCONFIG)

// fontconfig's functions, from the library that Qt GUI has loaded. Linked into
// the program, fontconfig would come before Qt's libraries in the lookup scope
// of every symbol the dynamic linker resolves at start-up: 0.5 M instructions
// more on Debian 12.
struct TFontconfig {
    decltype(&FcInit) Init = nullptr;
    decltype(&FcConfigGetFonts) ConfigGetFonts = nullptr;
    decltype(&FcConfigAppFontAddFile) ConfigAppFontAddFile = nullptr;
    decltype(&FcFontSetAdd) FontSetAdd = nullptr;
    decltype(&FcPatternGetString) PatternGetString = nullptr;
    decltype(&FcPatternDuplicate) PatternDuplicate = nullptr;
    decltype(&FcPatternDel) PatternDel = nullptr;
    decltype(&FcPatternAddString) PatternAddString = nullptr;
    decltype(&FcPatternDestroy) PatternDestroy = nullptr;

    // Resolved with dlsym(RTLD_DEFAULT), which searches the libraries already
    // loaded: cheaper than dlopen by name. The functions that read the font
    // list first, those that add to it only where needed.
    bool LoadReading()
    {
        return Resolve("FcInit", Init) && Resolve("FcConfigGetFonts", ConfigGetFonts)
            && Resolve("FcPatternGetString", PatternGetString);
    }
    bool LoadAdding()
    {
        return Resolve("FcConfigAppFontAddFile", ConfigAppFontAddFile) && Resolve("FcFontSetAdd", FontSetAdd)
            && Resolve("FcPatternDuplicate", PatternDuplicate) && Resolve("FcPatternDel", PatternDel)
            && Resolve("FcPatternAddString", PatternAddString) && Resolve("FcPatternDestroy", PatternDestroy);
    }

private:
    template <typename TFunction> static bool Resolve(const char *Name, TFunction &Function)
    {
        Function = reinterpret_cast<TFunction>(dlsym(RTLD_DEFAULT, Name));
        return Function != nullptr;
    }
};

// A measured family's faces that fontconfig lists in each of its folders,
// and whether it lists any elsewhere.
struct TFoundFaces {
    QVarLengthArray<FcPattern *, 16> InFolder[2];
    bool Elsewhere = false;
};

// The folder of Folders that holds File, or -1.
int FolderOf(const char *File, const char *const (&Folders)[2])
{
    for (int Folder = 0; Folder < 2 && Folders[Folder]; ++Folder) {
        if (std::strncmp(File, Folders[Folder], std::strlen(Folders[Folder])) == 0)
            return Folder;
    }
    return -1;
}

// Gives the faces of a measured family that lie in its package's folder to
// fontconfig again, as application fonts of the family's packaged name, where
// another file has the family too. Before Qt's font database is filled, from
// fontconfig's list of fonts, which this reads without scanning a file.
void AddPackagedFaces()
{
    TFontconfig Fc;
    if (!Fc.LoadReading() || !Fc.Init())
        return;
    FcFontSet *System = Fc.ConfigGetFonts(nullptr, FcSetSystem);
    if (!System)
        return;
    constexpr std::size_t FaceCount = std::size(MeasuredFaces);
    TFoundFaces Found[FaceCount];
    for (int Index = 0; Index < System->nfont; ++Index) {
        FcPattern *Font = System->fonts[Index];
        FcChar8 *Family = nullptr;
        for (int Value = 0; Fc.PatternGetString(Font, FC_FAMILY, Value, &Family) == FcResultMatch; ++Value) {
            for (std::size_t Face = 0; Face < FaceCount; ++Face) {
                // Qt's font database matches family names case-insensitively
                // and locale-independently: in a Turkish locale, I is not the
                // capital of i.
                if (qstricmp(reinterpret_cast<const char *>(Family), MeasuredFaces[Face].Measured.data()) != 0)
                    continue;
                FcChar8 *File = nullptr;
                if (Fc.PatternGetString(Font, FC_FILE, 0, &File) != FcResultMatch)
                    continue;
                const int Folder = FolderOf(reinterpret_cast<const char *>(File), MeasuredFaces[Face].Folders);
                if (Folder < 0)
                    Found[Face].Elsewhere = true;
                else if (!Found[Face].InFolder[Folder].contains(Font))
                    Found[Face].InFolder[Folder].append(Font);
            }
        }
    }
    FcFontSet *Application = nullptr;
    for (std::size_t Face = 0; Face < FaceCount; ++Face) {
        const int Chosen = Found[Face].InFolder[0].isEmpty() ? 1 : 0;
        const QVarLengthArray<FcPattern *, 16> &Faces = Found[Face].InFolder[Chosen];
        // Alone, the family's own name gives its package's files.
        if (Faces.isEmpty() || !(Found[Face].Elsewhere || (Chosen == 0 && !Found[Face].InFolder[1].isEmpty())))
            continue;
        // Qt adds its application fonts to this set (FcSetApplication), which
        // the first font added creates.
        if (!Application) {
            if (!Fc.LoadAdding())
                return;
            Fc.ConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8 *>(":/non-existent"));
            Application = Fc.ConfigGetFonts(nullptr, FcSetApplication);
            if (!Application)
                return;
        }
        for (FcPattern *Font : Faces) {
            FcPattern *Copy = Fc.PatternDuplicate(Font);
            Fc.PatternDel(Copy, FC_FAMILY);
            Fc.PatternDel(Copy, FC_FAMILYLANG);
            Fc.PatternAddString(
                Copy, FC_FAMILY, reinterpret_cast<const FcChar8 *>(MeasuredFaces[Face].Packaged.data()));
            if (!Fc.FontSetAdd(Application, Copy))
                Fc.PatternDestroy(Copy);
        }
    }
}

#endif

// The family each measured face is asked for by.
enum class TAskedAs : unsigned char { Named, Packaged, Measured };

// Decided once, at the first call: the program adds or removes no fonts
// while it runs.
std::array<TAskedAs, std::size(MeasuredFaces)> ChooseFamilies()
{
#if defined(YAS_FONTCONFIG)
    AddPackagedFaces();
#endif
    // The installed families, without fontconfig's aliases, which would find
    // a face for any name.
    const QStringList Installed = QFontDatabase::families();
    std::array<TAskedAs, std::size(MeasuredFaces)> AskedAs {};
    for (std::size_t Face = 0; Face < std::size(MeasuredFaces); ++Face) {
        if (Installed.contains(MeasuredFaces[Face].Named, Qt::CaseInsensitive))
            AskedAs[Face] = TAskedAs::Named;
        else if (Installed.contains(MeasuredFaces[Face].Packaged, Qt::CaseInsensitive))
            AskedAs[Face] = TAskedAs::Packaged;
        else if (Installed.contains(MeasuredFaces[Face].Measured, Qt::CaseInsensitive))
            AskedAs[Face] = TAskedAs::Measured;
        else
            AskedAs[Face] = TAskedAs::Named;
    }
    return AskedAs;
}

} // namespace

QString MeasuredFontFace(const QString &Name)
{
    static const std::array<TAskedAs, std::size(MeasuredFaces)> AskedAs = ChooseFamilies();
    for (std::size_t Face = 0; Face < std::size(MeasuredFaces); ++Face) {
        if (Name.compare(MeasuredFaces[Face].Named, Qt::CaseInsensitive) != 0)
            continue;
        switch (AskedAs[Face]) {
        case TAskedAs::Packaged:
            return MeasuredFaces[Face].Packaged;
        case TAskedAs::Measured:
            return MeasuredFaces[Face].Measured;
        case TAskedAs::Named:
            break;
        }
        return Name;
    }
    return Name;
}
