#pragma once
// The collection book: twelve pages, one per pack, each showing the pack's stage,
// music and six figurines as tiles. A tile takes its collection picture once the
// item was ever obtained (BGet, CGet, DGet), and a pack with all eight found shows
// its completion mark. Tapping a tile opens the item view. The book also sets the
// texts of the character-card page it hosts.
//
// Tiles and marks only ever go from not obtained to obtained while the game runs.
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Resources.h"
#include "platform/Ui.h"

class CollectManager : public pt::ComponentOf<CollectManager> {
public:
    using SpriteRef = std::shared_ptr<const pt::Sprite>;

    pt::Object* collector = nullptr;  // the page objects "B01" ... "B12"
    pt::Object *pack1 = nullptr, *pack2 = nullptr, *pack3 = nullptr, *pack4 = nullptr,
               *pack5 = nullptr, *pack6 = nullptr, *pack7 = nullptr, *pack8 = nullptr,
               *pack9 = nullptr, *pack10 = nullptr, *pack11 = nullptr, *pack12 = nullptr;
    pt::Object* CardPage = nullptr;

private:
    int nowpage = 1;

public:
    pt::Label* collectionTitle = nullptr;
    pt::Label* packTitle = nullptr;
    pt::Label* navigation = nullptr;
    pt::Image *PrevB = nullptr, *NextB = nullptr;  // each object carries a Button
    SpriteRef deadB, liveB;
    SpriteRef notget;
    int maxBlist = 12, maxClist = 12, maxDlist = 72;
    pt::Label* ViewTitle = nullptr;
    pt::Label* Viewnum = nullptr;
    pt::Image* ViewImage = nullptr;
    pt::Label *cardtitle = nullptr, *cardtscript = nullptr;
    pt::Object* TitleUI = nullptr;   // carries Scripts
    pt::Object* CardView = nullptr;  // hidden when the page is created

    void onCreate() override;

    void Refresh();
    void startcor();
    void checkcollection();
    void checkB();
    void checkC();
    void checkD();
    void changeB(const std::string& name, const std::string& spritename);
    void changeC(const std::string& name, int pack);
    void changeD(const std::string& name, int pack, const std::string& spritename);
    void prev();
    void next();
    void pageset();
    void scripts(const std::string& lang, int type);
    void View(const std::string& itemcode);
    void cardpagetext(const std::string& lang);

    // The book of a collection page: on the page object itself or on one of its children.
    static CollectManager* of(pt::Object* page);

    int page() const { return nowpage; }
    // Completion mark of pack 1 to 12; nullptr for any other number.
    pt::Object* mark(int pack) const;

private:
    pt::Object* pageObject(int pack) const;
    void setTile(pt::Object* tile, const std::string& spritename);
    void setArrow(pt::Image* arrow, const SpriteRef& look, bool usable);
};
