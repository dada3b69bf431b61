#pragma once

// Word ids of the short prompts that the account flow, the network and the title show. Their
// English texts are rows of the text table (tools/datagen/texts.py); screens look them up through
// WordStork::GetWord like every other text.
struct PromptWords {
    static constexpr int networkFailed = 10301;     // no network, or a file-server request gave up
    static constexpr int accountEmpty = 10302;      // the account field is empty
    static constexpr int passwordsDiffer = 10303;   // the two password fields of the registration differ
    static constexpr int passwordEmpty = 10304;     // the password field is empty
    static constexpr int loginFailed = 10305;       // login refused (result 1)
    static constexpr int accountUnknown = 10306;    // login refused: no such account (-1)
    static constexpr int passwordWrong = 10307;     // login refused: wrong password (-2)
    static constexpr int badRequest = 10308;        // login or creation refused: bad account or password (-3)
    static constexpr int accountAbnormal = 10309;   // login refused or closed: the account has a problem; {0} is the account
    static constexpr int accountAbnormalUnnamed = 10314;  // the same when no account is remembered to name
    static constexpr int otherDevice = 10310;       // closed: the account logged in on another device
    static constexpr int accountTaken = 10311;      // creation refused: the account exists (-1)
    static constexpr int testServer = 10312;        // appended to the title's version on a test server
};
