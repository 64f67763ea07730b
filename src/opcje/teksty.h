// What the options that only inform write on standard output.
#pragma once

// The usage text: every option in one place.
void pokazPomoc();
// The version, the copyright and the licence.
void pokazWersje();
