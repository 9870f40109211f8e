// Comes before a test executable's script on its page (run-tests.mjs): the tests' arguments come
// in the page's address, their output goes to the console, their end and their crash to the
// runner, which exposes verbesTestsDone and verbesTestsAborted.
var Module = {
    arguments: new URLSearchParams(location.search).getAll("arg"),
    print: function (text) {
        console.log(text);
    },
    printErr: function (text) {
        console.error(text);
    },
    onExit: function (code) {
        verbesTestsDone(code);
    },
    onAbort: function (what) {
        verbesTestsAborted(String(what));
    },
};
