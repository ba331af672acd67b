// The names the Module65 family (Module65, Module66, Module68, Module69 and
// the single windows beside them) shares: notification names, body keys,
// text, configuration and sound keys. A notification sent in one module is
// the one handled in another because both name the constant here; a module
// declares its typed NotificationDef from the name (the bodies vary:
// numbers, texts, lists, records and key-value tables).
#pragma once

namespace features {

// Notification names of Module65 and the windows beside it. (70)
struct Module65Notes {
    // Each value in this header repeats its struct and constant name, which keeps values distinct
    // even where two structs use the same constant name. Use the constant rather than typing the
    // text: a misspelt constant fails to build, while a misspelt string would compile and match
    // nothing. These are plain character pointers, so compare the text, not the addresses. This
    // name is separate from RankListArrived, and a handler for one does not receive the other.
    static constexpr const char* ChoiceRankListArrived = "Module65Notes.ChoiceRankListArrived";
    // Not the same notification as RankPageRequest below; a handler that should serve both has to
    // be bound to both names.
    static constexpr const char* ChoiceRankPageRequest = "Module65Notes.ChoiceRankPageRequest";
    // Module68Notes has a StateChanged of its own; neither name stands in for the other.
    static constexpr const char* ChoiceStateChanged = "Module65Notes.ChoiceStateChanged";
    static constexpr const char* ChoiceWindowReady = "Module65Notes.ChoiceWindowReady";
    static constexpr const char* ChooseOption = "Module65Notes.ChooseOption";
    // Sent without a body by Module65Data::OnConfirmedFirst, after the dialog with text 100706 is
    // confirmed. Declining sends nothing from there, since that dialog is given an empty second
    // callback.
    static constexpr const char* ConfirmedFirst = "Module65Notes.ConfirmedFirst";
    // Sent without a body by Module65Data::OnConfirmedSecond, after the dialog with text 100707.
    // The name alone tells a handler which of the two dialogs was confirmed.
    static constexpr const char* ConfirmedSecond = "Module65Notes.ConfirmedSecond";
    static constexpr const char* ContentAction = "Module65Notes.ContentAction";
    static constexpr const char* ContentConfirmed = "Module65Notes.ContentConfirmed";
    // The three entry actions have a name each, so a handler can tell them apart without looking
    // into the body.
    static constexpr const char* EntryActionA = "Module65Notes.EntryActionA";
    static constexpr const char* EntryActionB = "Module65Notes.EntryActionB";
    static constexpr const char* EntryActionC = "Module65Notes.EntryActionC";
    static constexpr const char* EntryChosen = "Module65Notes.EntryChosen";
    // Spelled apart from NamePageArrived, RankPageArrived and RecordPageArrived: each kind of page
    // has its own name, so a handler bound to one is not handed the rows of another.
    static constexpr const char* EntryPageArrived = "Module65Notes.EntryPageArrived";
    static constexpr const char* LeaveChoice = "Module65Notes.LeaveChoice";
    static constexpr const char* ModeChanged = "Module65Notes.ModeChanged";
    static constexpr const char* NamePageArrived = "Module65Notes.NamePageArrived";
    static constexpr const char* OwnStateArrived = "Module65Notes.OwnStateArrived";
    static constexpr const char* PageShown = "Module65Notes.PageShown";
    static constexpr const char* PuzzleSolved = "Module65Notes.PuzzleSolved";
    // Sent without a body by Module65Data::RequestOutsideMap, which sets OpenPending first. It is
    // not sent while the local player is on the excluded map, so a sender that goes around that
    // method also goes around the map check.
    static constexpr const char* QueryState = "Module65Notes.QueryState";
    static constexpr const char* RankAction = "Module65Notes.RankAction";
    // Sent by Module65Data::DeliverRankList with the list as its body, and only when the player's
    // Flag is unset or there is no local player. With Flag set the list goes straight to the views
    // service, so a handler of this name does not see it. A null list is not sent at all.
    static constexpr const char* RankListArrived = "Module65Notes.RankListArrived";
    // Module68Notes declares the same constant name, but the values differ in their prefix:
    // "Module65Notes.RankPageArrived" against "Module68Notes.RankPageArrived". Check the struct
    // when copying a handler between the modules.
    static constexpr const char* RankPageArrived = "Module65Notes.RankPageArrived";
    // One of several rank page requests in this header, beside ChoiceRankPageRequest and
    // Module69Notes::RequestRankPage; each is its own notification.
    static constexpr const char* RankPageRequest = "Module65Notes.RankPageRequest";
    static constexpr const char* RecordPageArrived = "Module65Notes.RecordPageArrived";
    static constexpr const char* ReplyClosing = "Module65Notes.ReplyClosing";
    // ReplyNoticeA and ReplyNoticeB are two notifications, not one with a kind in its body, so a
    // handler for both needs two bindings.
    static constexpr const char* ReplyNoticeA = "Module65Notes.ReplyNoticeA";
    static constexpr const char* ReplyNoticeB = "Module65Notes.ReplyNoticeB";
    static constexpr const char* RequestAccepted = "Module65Notes.RequestAccepted";
    // The number is part of both the constant and its text, so a copied line needs both changed.
    // If only the constant were edited, two constants would share one text and their notifications
    // could not be told apart.
    static constexpr const char* RequestCommand10100626 = "Module65Notes.RequestCommand10100626";
    static constexpr const char* RequestCommand10100627 = "Module65Notes.RequestCommand10100627";
    static constexpr const char* RequestCommand10100631 = "Module65Notes.RequestCommand10100631";
    static constexpr const char* RequestCommand10400301 = "Module65Notes.RequestCommand10400301";
    static constexpr const char* RequestCommand10400304 = "Module65Notes.RequestCommand10400304";
    static constexpr const char* RequestCommand10400319 = "Module65Notes.RequestCommand10400319";
    static constexpr const char* RequestEntryPage = "Module65Notes.RequestEntryPage";
    static constexpr const char* RequestFailed = "Module65Notes.RequestFailed";
    // These names keep four digits with leading zeros, in the constant and in the text alike;
    // "RequestMsg157" would be a different notification.
    static constexpr const char* RequestMsg0157 = "Module65Notes.RequestMsg0157";
    static constexpr const char* RequestMsg0158 = "Module65Notes.RequestMsg0158";
    static constexpr const char* RequestMsg0159 = "Module65Notes.RequestMsg0159";
    static constexpr const char* RequestMsg0160 = "Module65Notes.RequestMsg0160";
    static constexpr const char* RequestMsg0168 = "Module65Notes.RequestMsg0168";
    static constexpr const char* RequestMsg0181 = "Module65Notes.RequestMsg0181";
    static constexpr const char* RequestMsg0205 = "Module65Notes.RequestMsg0205";
    static constexpr const char* RequestMsg0260 = "Module65Notes.RequestMsg0260";
    static constexpr const char* RequestMsg0263 = "Module65Notes.RequestMsg0263";
    static constexpr const char* RequestMsg0453 = "Module65Notes.RequestMsg0453";
    static constexpr const char* RequestMsg0619 = "Module65Notes.RequestMsg0619";
    static constexpr const char* RequestMsg0636 = "Module65Notes.RequestMsg0636";
    static constexpr const char* RequestMsg0638 = "Module65Notes.RequestMsg0638";
    static constexpr const char* RequestMsg0639 = "Module65Notes.RequestMsg0639";
    // A name of its own beside RequestEntryPage; matching goes by the full text, so the shorter
    // one does not cover the longer.
    static constexpr const char* RequestPage = "Module65Notes.RequestPage";
    static constexpr const char* ResultShown = "Module65Notes.ResultShown";
    static constexpr const char* RowMessageArrived = "Module65Notes.RowMessageArrived";
    // The first and second row actions are told apart by name, as the entry actions are.
    static constexpr const char* RowsFirstAction = "Module65Notes.RowsFirstAction";
    static constexpr const char* RowsSecondAction = "Module65Notes.RowsSecondAction";
    static constexpr const char* SharedListArrived = "Module65Notes.SharedListArrived";
    static constexpr const char* SharedPairArrived = "Module65Notes.SharedPairArrived";
    static constexpr const char* ShopBuy = "Module65Notes.ShopBuy";
    static constexpr const char* ShopCellShown = "Module65Notes.ShopCellShown";
    static constexpr const char* ShopPointsArrived = "Module65Notes.ShopPointsArrived";
    static constexpr const char* ShopPointsRequest = "Module65Notes.ShopPointsRequest";
    static constexpr const char* SubmitMotto = "Module65Notes.SubmitMotto";
    static constexpr const char* TotalsChanged = "Module65Notes.TotalsChanged";
    static constexpr const char* UpgradeCellShown = "Module65Notes.UpgradeCellShown";
    static constexpr const char* UpgradeRequest = "Module65Notes.UpgradeRequest";
    static constexpr const char* UpgradeSelected = "Module65Notes.UpgradeSelected";
    static constexpr const char* ValueChanged = "Module65Notes.ValueChanged";
    static constexpr const char* WindowBuilt = "Module65Notes.WindowBuilt";
};

// Module66's notification names. (6)
struct Module66Notes {
    // Module68Notes has a RequestState as well. The prefix keeps them apart, so asking for one
    // module's state does not trigger the other's handler.
    static constexpr const char* RequestState = "Module66Notes.RequestState";
    static constexpr const char* ChooseKind = "Module66Notes.ChooseKind";
    static constexpr const char* LocateTarget = "Module66Notes.LocateTarget";
    static constexpr const char* RequestExtra = "Module66Notes.RequestExtra";
    static constexpr const char* CountArrived = "Module66Notes.CountArrived";
    static constexpr const char* PlayerFound = "Module66Notes.PlayerFound";
};

// Module68's notification names. (16)
struct Module68Notes {
    static constexpr const char* Join = "Module68Notes.Join";
    // Differs from Entered below and from Module69Notes::Enter; the three texts share no binding.
    static constexpr const char* RequestEnter = "Module68Notes.RequestEnter";
    static constexpr const char* RequestState = "Module68Notes.RequestState";
    // RankPage and GroupRankPage are separate from RankPageArrived and GroupRankPageArrived
    // further down. Binding a handler to the wrong one of such a pair still compiles, because all
    // of them are plain strings.
    static constexpr const char* RankPage = "Module68Notes.RankPage";
    static constexpr const char* GroupRankPage = "Module68Notes.GroupRankPage";
    static constexpr const char* Opened = "Module68Notes.Opened";
    static constexpr const char* Closed = "Module68Notes.Closed";
    static constexpr const char* InfoPageShown = "Module68Notes.InfoPageShown";
    static constexpr const char* Joined = "Module68Notes.Joined";
    static constexpr const char* Entered = "Module68Notes.Entered";
    static constexpr const char* StateChanged = "Module68Notes.StateChanged";
    static constexpr const char* RankPageArrived = "Module68Notes.RankPageArrived";
    static constexpr const char* GroupRankPageArrived = "Module68Notes.GroupRankPageArrived";
    static constexpr const char* LogChanged = "Module68Notes.LogChanged";
    static constexpr const char* ActivityStateArrived = "Module68Notes.ActivityStateArrived";
    static constexpr const char* ExtraArrived = "Module68Notes.ExtraArrived";
};

// Module69's notification names. (3)
struct Module69Notes {
    // Unrelated by text to Module65Notes::SubmitMotto, so handlers of the two do not meet.
    static constexpr const char* Submit = "Module69Notes.Submit";
    static constexpr const char* Enter = "Module69Notes.Enter";
    static constexpr const char* RequestRankPage = "Module69Notes.RequestRankPage";
};

// Keys of Module68's bodies. (14)
struct Module68Keys {
    // The sender and the reader of a body must use the same constant. The First and Second keys
    // are separate entries, so one body can hold both sides at once.
    static constexpr const char* FirstId = "Module68Keys.FirstId";
    static constexpr const char* FirstName = "Module68Keys.FirstName";
    static constexpr const char* FirstExtra = "Module68Keys.FirstExtra";
    static constexpr const char* SecondId = "Module68Keys.SecondId";
    static constexpr const char* SecondName = "Module68Keys.SecondName";
    static constexpr const char* SecondExtra = "Module68Keys.SecondExtra";
    static constexpr const char* Outcome = "Module68Keys.Outcome";
    // Module65Keys also has Page and PageCount, with other text. A body filled with one struct's
    // keys and read with the other's has no entry under the key asked for, and the compiler cannot
    // notice the mix-up.
    static constexpr const char* Page = "Module68Keys.Page";
    static constexpr const char* PageCount = "Module68Keys.PageCount";
    // Rows and OwnRow are separate keys, so a body can carry the player's own row even when it is
    // not among the listed ones.
    static constexpr const char* Rows = "Module68Keys.Rows";
    static constexpr const char* OwnRow = "Module68Keys.OwnRow";
    static constexpr const char* Active = "Module68Keys.Active";
    static constexpr const char* StateValue = "Module68Keys.StateValue";
    static constexpr const char* SecondsLeft = "Module68Keys.SecondsLeft";
};

// Keys of the key-value bodies between the command, the reply handlers and the windows. (20)
struct Module65Keys {
    // The names of the lettered keys do not say what they hold, and the type here does not either.
    // Check both the code that fills a body and the code that reads it before giving one of them
    // another use.
    static constexpr const char* Alpha = "Module65Keys.Alpha";
    static constexpr const char* Beta = "Module65Keys.Beta";
    static constexpr const char* Gamma = "Module65Keys.Gamma";
    static constexpr const char* Delta = "Module65Keys.Delta";
    static constexpr const char* TextA = "Module65Keys.TextA";
    static constexpr const char* TextB = "Module65Keys.TextB";
    static constexpr const char* Items = "Module65Keys.Items";
    // Kept apart from Items, so one body can carry both lists without one replacing the other.
    static constexpr const char* RankRows = "Module65Keys.RankRows";
    static constexpr const char* Page = "Module65Keys.Page";
    static constexpr const char* PageCount = "Module65Keys.PageCount";
    static constexpr const char* Epsilon = "Module65Keys.Epsilon";
    static constexpr const char* Zeta = "Module65Keys.Zeta";
    static constexpr const char* Eta = "Module65Keys.Eta";
    static constexpr const char* Theta = "Module65Keys.Theta";
    static constexpr const char* Iota = "Module65Keys.Iota";
    static constexpr const char* Kappa = "Module65Keys.Kappa";
    static constexpr const char* Lambda = "Module65Keys.Lambda";
    static constexpr const char* EntryName = "Module65Keys.EntryName";
    // EntrySeconds and RankSeconds are different entries; writing one leaves the other as it was.
    static constexpr const char* EntrySeconds = "Module65Keys.EntrySeconds";
    static constexpr const char* RankSeconds = "Module65Keys.RankSeconds";
};

// Text keys of Module68's windows and replies. (15)
struct Module68Texts {
    // The values in this struct are keys to look a text up by, not the text itself, so putting one
    // straight on a label would show the key.
    static constexpr const char* CountdownFormat = "Module68Texts.CountdownFormat";
    static constexpr const char* EnterSprite = "Module68Texts.EnterSprite";
    static constexpr const char* HelpCaptionA = "Module68Texts.HelpCaptionA";
    static constexpr const char* HelpCaptionB = "Module68Texts.HelpCaptionB";
    static constexpr const char* JoinSprite = "Module68Texts.JoinSprite";
    static constexpr const char* LogLine = "Module68Texts.LogLine";
    static constexpr const char* LogName = "Module68Texts.LogName";
    // The log line has two outcome keys, split at zero, while the Outcome0 to Outcome2 keys below
    // tell three values apart. An outcome of 1 and one of 2 therefore share a log text but not an
    // outcome text.
    static constexpr const char* LogOutcomeNonZero = "Module68Texts.LogOutcomeNonZero";
    static constexpr const char* LogOutcomeZero = "Module68Texts.LogOutcomeZero";
    // Each outcome is a full constant. Module65's configured integers are different: there the
    // path is a prefix with the index appended.
    static constexpr const char* Outcome0 = "Module68Texts.Outcome0";
    static constexpr const char* Outcome1 = "Module68Texts.Outcome1";
    static constexpr const char* Outcome2 = "Module68Texts.Outcome2";
    static constexpr const char* StageFormat = "Module68Texts.StageFormat";
    static constexpr const char* StageTitle = "Module68Texts.StageTitle";
    static constexpr const char* StateNotice = "Module68Texts.StateNotice";
};

// Help-text keys in Module65's configuration table. (3)
struct Module68ConfigKeys {
    // These belong to Module65's configuration table although the struct carries Module68's name.
    // They are not interchangeable with the HelpCaption keys above, which are text keys.
    static constexpr const char* HelpA = "Module68ConfigKeys.HelpA";
    static constexpr const char* HelpB = "Module68ConfigKeys.HelpB";
    static constexpr const char* PanelHelp = "Module68ConfigKeys.PanelHelp";
};

// Sounds played at the end of a match. (2)
struct Module68Sounds {
    // There are two sounds beside three outcome texts, so code that picks a sound from the outcome
    // has to reduce it to won or not won.
    static constexpr const char* Won = "Module68Sounds.Won";
    static constexpr const char* NotWon = "Module68Sounds.NotWon";
};

// Keys of the upgrade configuration table. (7)
struct Module65UpgradeKeys {
    // Keys of the upgrade table, a different set from the help-text keys above; a lookup has to
    // pair each set with its own table.
    static constexpr const char* IdList = "Module65UpgradeKeys.IdList";
    static constexpr const char* Name = "Module65UpgradeKeys.Name";
    // LevelText and PreviousLevelText are separate entries, so the text for the previous level is
    // read by its own key and not derived from the current one.
    static constexpr const char* LevelText = "Module65UpgradeKeys.LevelText";
    static constexpr const char* PreviousLevelText = "Module65UpgradeKeys.PreviousLevelText";
    static constexpr const char* LevelRequired = "Module65UpgradeKeys.LevelRequired";
    // PointsCost and CostPair are two independent keys; reading one says nothing about whether the
    // other is present.
    static constexpr const char* PointsCost = "Module65UpgradeKeys.PointsCost";
    static constexpr const char* CostPair = "Module65UpgradeKeys.CostPair";
};

}  // namespace features
