/*
 * Captions are picked once, at creation, from the record's language; the sound is asked for again
 * on each show.
 */
#include "media/camlan.h"

#include "media/soundeffect.h"
#include "platform/NullSafe.h"
#include "state/DataManager.h"
#include "text/Language.h"
#include "text/Scripts.h"

void camlan::onCreate() {
    // A language text that yields no value leaves both labels with whatever text they already had.
    auto lang = text::languageOf(DataManager::Instance().gameData().Language);
    if (!lang) return;
    const text::Localized title{Scripts::Kor_shot, Scripts::Eng_shot, Scripts::Jpn_shot};
    const text::Localized share{Scripts::Kor_share, Scripts::Eng_share, Scripts::Jpn_share};
    pt::setText(shottitle, title.in(*lang));
    pt::setText(sharebutton, share.in(*lang));
}

void camlan::onShow() {
    if (auto* player = SE ? SE->get<soundeffect>() : nullptr) player->playse("result");
}
