// postscript_pdf.cpp — PDF through the PostScript writer and an outside converter.
#include "export/postscript_pdf.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "export/postscript_driver.h"
#include "export/postscript_file.h"
#include "export/postscript_options.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/text_helpers.h"
#include "model/arrays.h"
#include "platform/child_process.h"

std::string eps2pdf_converter_path = "not set";

namespace {

bool is_regular_file(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0;
}

// runs the converter on the EPS into the PDF path; true when it exited with status 0
bool convert(const std::string& eps, const std::string& pdf) {
    // a name beginning with `|' or `%' would be a pipe or a device to the converter: only paths reach it,
    // and its safe mode keeps the picture from opening anything else
    auto plain = [](const std::string& path) { return path[0] == '/' ? path : "./" + path; };
    const std::string in = plain(eps), out = plain(pdf);
    std::vector<std::string> argv;
    std::string program;
    if (eps2pdf_converter_path == "not set") {
        // ps2pdf's own run of ghostscript, made directly: no shell stands between us and it
        program = "gs";
        const std::vector<std::string> options = {"-P-", "-dSAFER", "-dCompatibilityLevel=1.4", "-dEPSCrop"};
        argv = {program};
        argv.insert(argv.end(), options.begin(), options.end());
        for (const char* o : {"-q", "-P-", "-dNOPAUSE", "-dBATCH", "-sDEVICE=pdfwrite", "-sstdout=%stderr"})
            argv.push_back(o);
        argv.push_back("-sOutputFile=" + out);
        argv.insert(argv.end(), options.begin(), options.end());
        argv.push_back(in);
    } else {
        program = eps2pdf_converter_path;
        argv = {program, "-dSAFER", "-dEPSCrop", in, out};
    }
    // the converter's chatter goes to standard error, never into the program's own output
    const pid_t child = start_helper(argv, true, {{1, "", 0, 2}});
    int status = 0;
    if (child < 0 || !wait_for_helper(child, status, {program.c_str()})) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

void output_knot_as_PDF(const char* name) {
    if (number_of_beads < 1) {
        output_it("nothing to output\n");
        return;
    }
    char pdf[1024];
    snprintf(pdf, sizeof pdf, "%s", name && *name ? name : "knot");
    append_extension(".pdf", pdf, sizeof pdf);

    char scratch[1024];
    unique_file_name(scratch);
    const std::string eps = std::string(scratch) + psfile_extension;
    unlink(eps.c_str());
    psout_quiet = 1;
    output_knot_as_PostScript(eps.c_str(), "", "", 0.0, 1);
    psout_quiet = 0;

    bool ok = is_regular_file(eps);
    if (ok) {
        PictureFile target;
        ok = target.open(pdf);
        if (ok) {
            target.close_stream();
            ok = convert(eps, target.temporary_path()) && is_regular_file(target.temporary_path()) && target.commit();
        }
    }
    unlink(eps.c_str());
    if (ok) output_it("PDF written to `%s'.\n", pdf);
    else complain("!PDF conversion failed");
}
